/*
 * Turns input into walking, climbing, sprinting, crouching and falling, and derives head bob and
 * footsteps from the result. Input callbacks store axes or switch states; OnFrame then runs Move,
 * BobHead and Step in that order, because the last two read what Move and its call to Land have
 * just set. Stamina and the change of the capsule run as routines beside the frame loop and share
 * isSprinting and isCrouching with it. OnStart must run first, since it derives the sprint and
 * crouch values.
 */
#include "game/player/player_movement.h"

#include "engine/audio/audio.h"
#include "engine/scene/random.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/global_variables.h"

namespace game {
namespace {

/// Keeps a walking capsule pressed to the floor, and on the stairs on the way down.
constexpr float GroundedFallSpeed = -2;
constexpr float BackwardsShare = 0.75f;
constexpr float HeadRoom = 1;
constexpr float ShortestFallThatLands = 0.1f;
constexpr float ShortestStepSeconds = 0.2f;

float LongerSide(Vec3 motion) { return std::max(std::abs(motion.x), std::abs(motion.z)); }

}  // namespace

void PlayerMovement::OnCreate() {
    instance = this;
    MovementAction->Performed.Add(*this, &PlayerMovement::OnMovement);
    CrouchAction->Performed.Add(*this, &PlayerMovement::OnCrouch);
    SprintAction->Started.Add(*this, &PlayerMovement::OnSprintStart);
    SprintAction->Canceled.Add(*this, &PlayerMovement::OnSprintStop);
    characterController = Owner().Require<CharacterMover>();
}

void PlayerMovement::OnStart() {
    UseMobileInput |= GlobalVariablesManager::IsOnPhone();
    DefaultYPos = HeadBobGo->LocalPosition().y;
    DefaultZRot_Euler = HeadBobGo->LocalEulerAngles().z;
    if (useFootsteps) {
        OriginalPitchFootsteps = AudioSource_Footsteps->Pitch;
        OriginalVolumeFootsteps = AudioSource_Footsteps->Volume;
    }

    canCrouch = canSprint = true;
    // Kept for leaving the slow state, which changes WalkSpeed itself. With a walk of 1.5 the
    // lines below give a sprint of 2.4 and a crouch of 1.
    OriginalSpeed = WalkSpeed;
    SprintSpeed = WalkSpeed * 1.6f;
    CrouchSpeed = WalkSpeed / 1.5f;
    SprintBobSpeed = WalkBobSpeed * 1.5f;
    SprintBobAmount = WalkBobAmount * 1.5f;
    CrouchBobSpeed = WalkBobSpeed * 0.5f;
    CrouchBobAmount = WalkBobAmount * 0.5f;
    footstepTimer = baseStepSpeed * (isCrouching ? crouchStepMultiplier : 1);

    CurrentStamina = MaxStamina;
    if (UseStamina) StaminaBarGrp->SetActive(false);
    // A key held since before the scene was loaded reports no change.
    OnMovement();
}

void PlayerMovement::OnFrame() {
    if (!canMove) {
        motion = {};
        isMoving = false;
        return;
    }
    Move();
    if (isGrounded) BobHead();
    if (useFootsteps) Step();
}

void PlayerMovement::OnMovement() {
    InputActionMoveX = MovementAction->Value.x;
    InputActionMoveZ = MovementAction->Value.y;
}

void PlayerMovement::Move() {
    Land();
    MoveX = UseMobileInput ? Joystick->Value().x : InputActionMoveX;
    MoveZ = !UseMobileInput ? InputActionMoveZ : isForcingSprint ? 1 : Joystick->Value().y;
    if (isClimbing) {
        Owner().SetPosition(Owner().Position() + axis::Up * MoveZ * time::Delta());
        return;
    }

    const float speed = isSprinting ? SprintSpeed * SprintSpeedMultiplier : isCrouching ? CrouchSpeed : WalkSpeed;
    Vec3 direction = Owner().Right() * MoveX + Owner().Forward() * MoveZ;
    // Two keys at once give a length of about 1.41 and would be faster than one; shorter input is
    // left alone, so a half-pushed stick walks slowly.
    if (SquaredLength(direction) > 1) direction = glm::normalize(direction);
    motion = direction * speed * time::Delta() * (MoveZ < -0.1f ? BackwardsShare : 1);
    characterController->Move(motion);

    velocity.y += gravity * time::Delta();
    characterController->Move(velocity * time::Delta());

    isMoving = LongerSide(motion) > 0.001f;
    if (isMoving) hasPlayedFootstepsOnStopMoving = false;
}

void PlayerMovement::Land() {
    isGrounded = characterController->IsGrounded();
    if (!isGrounded) {
        TimerBetweenLandingAudio_ForStairs += time::Delta();
        wasFalling = true;
        return;
    }
    // Move adds gravity on the floor too, so without this the speed would keep growing and the
    // next ledge would start with a plunge.
    if (velocity.y < 0) velocity.y = GroundedFallSpeed;
    // Reading and clearing the flag together makes only the first grounded frame after a fall a
    // landing.
    const bool hasLanded = std::exchange(wasFalling, false);
    if (hasLanded && CanPlayLandingAudio && TimerBetweenLandingAudio_ForStairs > ShortestFallThatLands) {
        PlayFootstep();
        TimerBetweenLandingAudio_ForStairs = 0;
    }
}

void PlayerMovement::BobHead() {
    const float speed = isCrouching ? CrouchBobSpeed : isSprinting ? SprintBobSpeed : WalkBobSpeed;
    const float amount = isCrouching ? CrouchBobAmount : isSprinting ? SprintBobAmount : WalkBobAmount;
    // The roll runs on half this timer, so its wave repeats after 4 pi and the height's after 2
    // pi; wrapping at 4 pi lets both go on without a jump. Standing still, the head sways at a
    // tenth of the pace.
    timerHeadBob = std::fmod(timerHeadBob + time::Delta() * speed * (isMoving ? 1 : 0.1f), 4 * Pi);

    Vec3 position = HeadBobGo->LocalPosition();
    position.y = DefaultYPos + std::sin(timerHeadBob) * amount;
    const float roll = isMoving ? 0.2f * std::sin(timerHeadBob * 0.5f) : 0;
    HeadBobGo->SetLocalPose(position, Euler(0, 0, DefaultZRot_Euler + roll));
}

void PlayerMovement::Step() {
    // The first frame at rest may put down one last foot. The flag then stays set until Move sees
    // motion again, so standing on is silent.
    if (!isMoving && !std::exchange(hasPlayedFootstepsOnStopMoving, true)) PlayFootstepIfDue();
    if (!isGrounded || !isMoving || LongerSide(motion) < 0.005f) return;

    // Away from a sprint the timer runs at 0.85, so walking steps come about 0.6 / 0.85 = 0.71
    // seconds apart, and sprinting ones 0.6 * 0.6 = 0.36.
    footstepTimer -= time::Delta() * (isSprinting ? 1 : 0.85f);
    if (footstepTimer <= 0) {
        PlayFootstepIfDue();
        isRightFootstep = !isRightFootstep;
        footstepTimer = baseStepSpeed * (isCrouching ? crouchStepMultiplier : isSprinting ? sprintStepMultiplier : 1);
    }
    TimerDelayBetweenFootsteps += time::Delta();
}

void PlayerMovement::PlayFootstepIfDue() {
    if (TimerDelayBetweenFootsteps <= ShortestStepSeconds) return;
    PlayFootstep();
    TimerDelayBetweenFootsteps = 0;
}

void PlayerMovement::PlayFootstep() {
    const Clips& clips = isRightFootstep ? footstepsSoundsRight_Concrete : footstepsSoundsLeft_Concrete;
    if (clips.empty()) return;
    AudioSource_Footsteps->Volume = OriginalVolumeFootsteps;
    AudioSource_Footsteps->Pitch = OriginalPitchFootsteps * (isSprinting ? 1.1f : 1);
    AudioSource_Footsteps->PlayOneShot(Random().Pick(clips));
}

FootstepsType PlayerMovement::GetFootstepsTypeWithRaycast() {
    // The ray starts 1.6 above the feet and is 1.7 long, so it ends 0.1 below them. A miss or an
    // unknown tag counts as concrete.
    const auto hit =
        physics::Raycast({Owner().Position() + axis::Up * 1.6f, axis::Down}, 1.7f, LayerToDetectForFootsteps);
    const std::string_view tag = hit ? std::string_view(hit->Collider->Owner().Tag) : "";
    CurrentFootstepsType = FootstepsType::Concrete;
    if (tag == "Water_Shallow") CurrentFootstepsType = FootstepsType::ShallowWater;
    if (tag == "Water_Deep") CurrentFootstepsType = FootstepsType::DeepWater;
    return CurrentFootstepsType;
}

void PlayerMovement::OnSprintStart() {
    if (canSprint && !isCrouching && !isSlowed) HandleSprint(true);
}

void PlayerMovement::OnButtonHoverStart_Sprint() {
    isHoveringButtonSprint = true;
    ForceSprintIfButtonIsHeld();
}

void PlayerMovement::OnButtonHoverStop_Sprint() {
    isHoveringButtonSprint = false;
    if (UseMobileInput) isForcingSprint = isSprinting = false;
}

// Asked again after a crouch and after each change of slowness, so a button held all along takes
// effect once what blocked it is gone.
void PlayerMovement::ForceSprintIfButtonIsHeld() {
    if (isHoveringButtonSprint && UseMobileInput && !isCrouching && !isSlowed) isForcingSprint = isSprinting = true;
}

void PlayerMovement::HandleSprint(bool wantsToSprint) {
    isSprinting = wantsToSprint && CurrentStamina >= StaminaThreshold && isMoving;
    if (UseStamina && !Coroutine_StaminaUpdate) Coroutine_StaminaUpdate = Start(UpdateStamina());
}

Routine PlayerMovement::UpdateStamina() {
    StaminaBarGrp->SetActive(true);
    while (CurrentStamina < MaxStamina || isSprinting) {
        const float rate = isSprinting ? -StaminaDepletionRate : StaminaRegenRate;
        CurrentStamina = std::clamp(CurrentStamina + rate * time::Delta(), 0.0f, MaxStamina);
        if (isSprinting && CurrentStamina == 0) {
            canSprint = isSprinting = false;
        } else if (!isSprinting && CurrentStamina >= StaminaThreshold) {
            canSprint = true;
        }
        UpdateStaminaBarFill();
        co_await NextFrame{};
    }
    StaminaBarGrp->SetActive(false);
}

void PlayerMovement::UpdateStaminaBarFill() { StaminaBar_Fill->FillAmount = CurrentStamina / MaxStamina; }

void PlayerMovement::SetMovementSpeedToSlow(bool isSlow) {
    isSlowed = isSlow;
    WalkSpeed = isSlow ? WalkSpeed / 1.5f : OriginalSpeed;
    SprintSpeedMultiplier = isSlow ? SprintSpeedMultiplier / 2 : 1;
    ForceSprintIfButtonIsHeld();
}

void PlayerMovement::OnCrouch() {
    if (hasAbilityToCrouch && time::Scale() > 0) HandleCrouch();
}

void PlayerMovement::HandleCrouch() {
    // A second routine would fight the first over the capsule, so a press during the change is
    // dropped.
    if (!canCrouch || !isGrounded || duringCrouchAnimation || isClimbing) return;
    if (isSprinting) HandleSprint(false);
    Start(CrouchOrStand());
}

Routine PlayerMovement::CrouchOrStand() {
    const Ray upward{PlayerVirtualCam->Position(), axis::Up};
    // Something solid within HeadRoom above the camera keeps the player down. This must come
    // before the flag below is set, or leaving here would lock crouching for good.
    if (isCrouching && physics::Raycast(upward, HeadRoom, DefaultRayLayers, Triggers::Ignore)) co_return;

    duringCrouchAnimation = true;
    const bool crouches = !isCrouching;
    const float fromHeight = characterController->Height();
    const Vec3 fromCenter = characterController->Center();
    for (float elapsed = 0; elapsed < TimeToCrouch; elapsed += time::Delta()) {
        const float progress = elapsed / TimeToCrouch;
        ShapeCapsule(Lerp(fromHeight, crouches ? CrouchHeight : StandingHeight, progress),
                     Lerp(fromCenter, crouches ? CrouchingCenter : StandingCenter, progress));
        co_await NextFrame{};
    }
    // The loop stops short of the end: with frames of 0.1 seconds the last progress is 0.8 and the
    // height 1.0, so the final 0.8 is set here. A TimeToCrouch of 0 skips the loop altogether.
    SetIsCrouching(crouches);
    CrouchImageIcon->Color = crouches ? color::Grey : color::White;
    duringCrouchAnimation = false;
    ForceSprintIfButtonIsHeld();
}

void PlayerMovement::ForceCrouch(bool crouches) {
    if (crouches != isCrouching) SetIsCrouching(crouches);
}

void PlayerMovement::SetIsCrouching(bool is) {
    isCrouching = is;
    ShapeCapsule(is ? CrouchHeight : StandingHeight, is ? CrouchingCenter : StandingCenter);
}

void PlayerMovement::ShapeCapsule(float height, Vec3 center) {
    characterController->SetHeight(height);
    characterController->SetCenter(center);
}

}  // namespace game
