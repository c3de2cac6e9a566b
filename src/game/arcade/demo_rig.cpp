/*
 * Lets a walking player use a cabinet. ArcadeInteractor offers it within a radius, flies the
 * camera to the screen, and flies it back on the quit button. DemoAttendant watches the
 * interactor's and the game's flags to hold the walker still and to pulse ContinueStart, which
 * moves the game from screen to screen. TriggerActivator is a separate switch that activates a
 * game by collision.
 */
#include "game/arcade/demo_rig.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "game/arcade/base_controller.h"
#include "game/arcade/input_controller.h"
#include "game/player/player_manager.h"

namespace game::ArcadeMiniGames {

void SimpleMouseLook::OnFrame() {
    // The pitch is kept in a field so that it can be clamped, while the yaw is read back from the
    // object each frame.
    rotationY = std::clamp(rotationY - input::Axis("Mouse Y") * sensitivityY, minimumY, maximumY);
    const float yaw = Owner().LocalEulerAngles().y + input::Axis("Mouse X") * sensitivityX;
    Owner().SetLocalRotation(Euler(rotationY, yaw, 0));
}

void SimplePlayer::OnCreate() {
    Instance = this;
    cam = Owner().GetAllBelow<SimpleMouseLook>().at(0);
    rigidbody = Owner().Require<RigidBody>();
    input::SetCursor(CursorMode::Locked);
}

void SimplePlayer::OnPhysicsStep() {
    const Object& eye = cam->Owner();
    // Flattened and normalised, so that looking up or down does not slow the walk. This needs a
    // view that is not vertical, which the default pitch limits of 80 degrees ensure.
    const Vec3 ahead = glm::normalize(eye.Forward() * Vec3(1, 0, 1));
    const Vec3 wish = eye.Right() * input::Axis("Horizontal") + ahead * input::Axis("Vertical");
    // Only a wish longer than 1 is shortened: both axes at 1 give speed, not 1.41 times it, while
    // a half push still gives half speed.
    rigidbody->SetVelocity(wish / std::max(glm::length(wish), 1.0f) * speed);
}

void SimplePlayer::OnDisable() {
    // OnPhysicsStep no longer sets the velocity once disabled, so the body would drift on with its
    // last one.
    if (rigidbody) rigidbody->SetVelocity({});
}

void SimplePlayer::LockCamera() { cam->SetEnabled(false); }

void SimplePlayer::UnlockCamera(const Quat& rotation) {
    cam->SetEnabled(true);
    // Angles read back in [0, 360), where a little upward would be far beyond the downward limit.
    cam->rotationY = DeltaAngle(0, EulerAngles(rotation).x);
}

void TriggerActivator::OnTriggerEnter(Collider&) { ArcadeController->Activate(); }

void TriggerActivator::OnTriggerExit(Collider&) { ArcadeController->Deactivate(); }

void ArcadeInteractor::OnStart() {
    constexpr int ScoresToBeat[] = {9999, 1337, 99, 10};
    inputController = Owner().Require<InputController>();
    arcadeController = Owner().Require<BaseController>();
    // Must descend, since EnterHiScore takes the first entry that is beaten.
    arcadeController->SetHiScores(ScoresToBeat);
    arcadeController->OnGameEnd.Add(*this, &ArcadeInteractor::OnGameEnd);
    UseButtonDisplay->SetEnabled(false);
    inputController->SetInUse(false);
}

void ArcadeInteractor::OnGameEnd(float score, bool newHighScore, int place) {
    if (newHighScore) log::Debug("You got a new HighScore! Placement: {}, score: {}", place, score);
}

bool ArcadeInteractor::GetButtonDown(std::string_view name) {
    return input::HasButton(name) ? input::Pressed(name) : input::Pressed(Key::E);
}

void ArcadeInteractor::OnFrame() {
    Object& camera = Camera::Main()->Owner();
    if (inTransition) {
        transitionProgress += time::Delta() / transitionDuration;
        // Cleared before the flight method runs, so the frame that reaches 1 also does the landing
        // steps there, once.
        inTransition = transitionProgress < 1;
        if (arcadeInUse) {
            FlyIn(camera);
        } else {
            FlyOut(camera);
        }
    } else if (!arcadeInUse) {
        Offer(camera);
    } else if (GetButtonDown(QuitButton)) {
        StartFlight(false);
    }
}

void ArcadeInteractor::Offer(const Object& camera) {
    const bool isInRange = SquaredLength(camera.Position() - CenterPosition->Position()) <= radius * radius;
    // The label is switched only on crossing the radius. A flight hides it without touching
    // wasInRange, so FlyOut has to show it again itself.
    if (std::exchange(wasInRange, isInRange) != isInRange) UseButtonDisplay->SetEnabled(isInRange);
    if (!isInRange || !GetButtonDown(UseButton)) return;
    // Kept for both flights: FlyOut returns the camera to this position.
    startPos = camera.Position();
    startRot = camera.Rotation();
    StartFlight(true);
    inputController->SetInUse(true);
    PlayerManager::instance->SetPlayerMovement(false);
}

void ArcadeInteractor::StartFlight(bool isEntering) {
    inTransition = true;
    transitionProgress = 0;
    arcadeInUse = isEntering;
    UseButtonDisplay->SetEnabled(false);
}

void ArcadeInteractor::FlyIn(Object& camera) {
    camera.SetPose(Lerp(startPos, CameraPosition->Position(), transitionProgress),
                   Slerp(startRot, CameraPosition->Rotation(), transitionProgress));
    if (inTransition) return;
    // The progress can overshoot 1, so the exact pose is set at the end.
    camera.CopyPose(*CameraPosition);
    SimplePlayer::Instance->UnlockCamera(CameraPosition->Rotation());
    UseButtonDisplay->Text = "Press E to quit";
    UseButtonDisplay->SetEnabled(true);
}

// Runs the path backwards and moves only the position, leaving the rotation alone. The controls
// and the player's movement change hands only on arrival.
void ArcadeInteractor::FlyOut(Object& camera) {
    camera.SetPosition(Lerp(startPos, CameraPosition->Position(), 1 - transitionProgress));
    if (inTransition) return;
    UseButtonDisplay->Text = "Press E to use";
    UseButtonDisplay->SetEnabled(true);
    inputController->SetInUse(false);
    PlayerManager::instance->SetPlayerMovement(true);
}

void DemoAttendant::OnFrame() {
    auto& input = Owner().Require<InputController>();
    const auto& game = Owner().Require<BaseController>();
    SimplePlayer::Instance->SetEnabled(!input.InUse());

    const bool isWaiting = Owner().Require<ArcadeInteractor>().arcadeInUse && !game.playing && !game.gameOver;
    // The frame after a pulse resets the wait, which ends the pulse, so it lasts one frame. The
    // wait begins with the flight in: with the defaults of 1 second for that and 1.5 for the
    // screen, the first pulse comes about half a second after landing.
    waited = isWaiting && !input.ContinueStart ? waited + time::Delta() : 0;
    input.ContinueStart = waited >= ScreenSeconds;
}

}  // namespace game::ArcadeMiniGames
