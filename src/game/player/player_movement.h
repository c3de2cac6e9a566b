/*
 * Holds the settings, state and interface of the player's movement. The sprint and crouch speeds
 * and their bob values are worked out from the walking ones in OnStart, so anything written to
 * them earlier is lost. canMove gates the whole frame, while other flags gate single abilities.
 * The private part carries what must last from one frame to the next: input axes, falling speed,
 * and the timers of bob, steps and landing.
 */
#pragma once

#include "engine/physics/physics.h"
#include "game/core/prelude.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Image;
struct InputAction;
class Joystick;
}  // namespace engine

namespace game {

enum class FootstepsType { Concrete, ShallowWater, DeepWater };

/// The player's legs: walking, sprinting on a budget of stamina, crouching, falling, head bob and footsteps.
class PlayerMovement : public Component {
public:
    using Clips = std::vector<const AudioClip*>;

    static inline Ref<PlayerMovement> instance;

    // OnStart can only turn this on, so a true set beforehand holds off a phone too.
    bool UseMobileInput = false;
    InputAction* MovementAction = nullptr;
    InputAction* SprintAction = nullptr;
    InputAction* CrouchAction = nullptr;
    Ref<engine::Joystick> Joystick;

    Ref<CharacterMover> characterController;
    Ref<Object> PlayerVirtualCam;
    float gravity = -9.81f;
    /// Along the ground, in this frame.
    Vec3 motion{};
    bool isGrounded = false;
    bool isMoving = false;

    // While false, OnFrame does nothing but clear the motion, so the player also stops falling.
    bool canMove = false;
    bool canCrouch = false;
    bool canSprint = false;
    bool hasAbilityToCrouch = true;
    bool isClimbing = false;
    bool isSlowed = false;

    float WalkSpeed = 1.5f;
    float SprintSpeed = 0;
    float CrouchSpeed = 0;
    float OriginalSpeed = 0;
    float SprintSpeedMultiplier = 1;
    bool isSprinting = false;

    /// The crouching capsule lies high up the standing one, so the body sinks and takes the camera down with it.
    float CrouchHeight = 0.8f;
    float StandingHeight = 1.8f;
    float TimeToCrouch = 0.25f;
    // Spans 0.8 to 1.6 above the body's origin, against 0 to 1.8 for the standing capsule, so the
    // body comes down by 0.8.
    Vec3 CrouchingCenter{0, 1.2f, 0};
    Vec3 StandingCenter{0, 0.9f, 0};
    bool isCrouching = false;
    Ref<Image> CrouchImageIcon;

    Ref<Object> HeadBobGo;
    float WalkBobSpeed = 10;
    float WalkBobAmount = 0.012f;

    bool useFootsteps = true;
    Ref<AudioSource> AudioSource_Footsteps;
    Clips footstepsSoundsLeft_Concrete, footstepsSoundsRight_Concrete;
    Clips footstepsSoundsLeft_ShallowWater, footstepsSoundsRight_ShallowWater;
    Clips footstepsSoundsLeft_DeepWater, footstepsSoundsRight_DeepWater;
    float baseStepSpeed = 0.6f;
    float crouchStepMultiplier = 1.5f;
    float sprintStepMultiplier = 0.6f;
    FootstepsType CurrentFootstepsType = FootstepsType::Concrete;
    LayerMask LayerToDetectForFootsteps{Layer::Default, Layer::Zone};

    bool UseStamina = true;
    Ref<Image> StaminaBar_Fill;
    Ref<Object> StaminaBarGrp;
    float CurrentStamina = 100;
    float MaxStamina = 100;
    float StaminaDepletionRate = 16;
    float StaminaRegenRate = 14;
    // The least stamina a key press can start a sprint with, and the amount that lifts the bar on
    // sprinting after it has run out.
    float StaminaThreshold = 5;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OnMovement();
    void OnSprintStart();
    void OnSprintStop() { HandleSprint(false); }
    void OnCrouch();
    void OnButtonCrouch() { OnCrouch(); }
    /// On a phone the player runs forward for as long as the sprint button is held.
    void OnButtonHoverStart_Sprint();
    void OnButtonHoverStop_Sprint();

    /// A sprint takes stamina, and begins only on the move.
    void HandleSprint(bool wantsToSprint);
    void HandleCrouch();
    void ForceCrouch(bool crouches);
    void SetMovementSpeedToSlow(bool isSlow);

    void SetPlayerBodyMovement(bool isEnabled) { canMove = isEnabled; }
    void SetCanCrouch(bool can) { canCrouch = can; }
    void SetCanSprint(bool can) { canSprint = can; }
    void SetSprintSpeedMultiplier(float multiplier) { SprintSpeedMultiplier = multiplier; }
    // While set, forward input moves the body straight up or down past the controller, and gravity
    // and crouching are off.
    void SetIsClimbing(bool is) { isClimbing = is; }
    void ChangeCurrenttFootStepsType(FootstepsType type) { CurrentFootstepsType = type; }
    void EnableCanPlayLandingAudio() { CanPlayLandingAudio = true; }
    bool GetPlayerIsMoving() const { return isMoving; }
    Vec3 GetPlayerMotion() const { return motion; }

    void PlayFootstep();
    FootstepsType GetFootstepsTypeWithRaycast();
    void UpdateStaminaBarFill();

private:
    void Move();
    void Land();
    void BobHead();
    void Step();
    void PlayFootstepIfDue();
    void ForceSprintIfButtonIsHeld();
    void ShapeCapsule(float height, Vec3 center);
    void SetIsCrouching(bool is);
    Routine UpdateStamina();
    Routine CrouchOrStand();

    float InputActionMoveX = 0, InputActionMoveZ = 0;
    float MoveX = 0, MoveZ = 0;
    // On touch controls, stands in for a stick pushed fully forward.
    bool isForcingSprint = false;
    bool isHoveringButtonSprint = false;
    // Only the vertical part is written; walking goes through motion.
    Vec3 velocity{};
    bool duringCrouchAnimation = false;

    float DefaultYPos = 0, DefaultZRot_Euler = 0;
    float timerHeadBob = 0;
    float SprintBobSpeed = 0, SprintBobAmount = 0;
    float CrouchBobSpeed = 0, CrouchBobAmount = 0;

    float OriginalPitchFootsteps = 1, OriginalVolumeFootsteps = 1;
    float footstepTimer = 0;
    // Grows only while walking on the ground, so standing time does not count towards the next
    // step.
    float TimerDelayBetweenFootsteps = 0;
    bool isRightFootstep = false;
    // Starts as true, so that a player who has not walked yet makes no sound.
    bool hasPlayedFootstepsOnStopMoving = true;

    bool wasFalling = false;
    // Landings are silent until EnableCanPlayLandingAudio is called.
    bool CanPlayLandingAudio = false;
    float TimerBetweenLandingAudio_ForStairs = 0;

    // Tells HandleSprint whether a stamina routine is already running, since two would drain at
    // double the rate.
    RoutineHandle Coroutine_StaminaUpdate;
};

}  // namespace game
