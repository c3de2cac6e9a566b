/*
 * Moves a cabinet's parts each frame. The stick and buttons follow the input state, while lamps
 * and ornaments depend only on the clock and their phase, so they need no state of their own.
 */
#include "game/arcade/arcade_animator.h"

#include "engine/render/mesh_renderer.h"
#include "game/arcade/input_controller.h"

namespace game::ArcadeMiniGames {
namespace {

constexpr float maxAngle = 30;
constexpr float buttonDepth = 0.01f;
constexpr float buttonReturnSpeed = 0.3f;

/// How far the clock is through a repeating cycle, from 0 to 1.
float CycleProgress(float cycleSeconds, float phase) { return float(std::fmod(time::Now() / cycleSeconds + phase, 1)); }

}  // namespace

void ArcadeAnimator::OnStart() { inputController = Owner().Require<InputController>(); }

void ArcadeAnimator::OnFrame() {
    const InputState& state = *inputController;
    const Quat tilt = Euler(-maxAngle * state.Vertical, 0, maxAngle * state.Horizontal);
    if (tilt != Joystick->LocalRotation()) Joystick->SetLocalRotation(tilt);
    AnimateButton(*ContinueButton, state.Continue);
    AnimateButton(*AButton, state.A);
    AnimateButton(*BButton, state.B);
    AnimateButton(*XButton, state.X);
    AnimateButton(*YButton, state.Y);
}

// A press takes effect at once, and the release glides back: 0.01 at 0.3 a second takes about a
// thirtieth of a second. The cap at 0 stops it from overshooting its rest.
void ArcadeAnimator::AnimateButton(Object& button, bool isPressed) {
    const float height = button.LocalPosition().y;
    if (isPressed) {
        button.SetLocalPosition(axis::Down * buttonDepth);
    } else if (height < 0) {
        button.SetLocalPosition(axis::Up * std::min(height + buttonReturnSpeed * time::Delta(), 0.0f));
    }
}

void ChaseLight::OnFrame() {
    // Falls steadily from 1 to 0 and then jumps back, so each cycle starts white and fades to the
    // tint.
    const float glow = 1 - CycleProgress(0.9f, Phase);
    Owner().Require<MeshRenderer>().OwnMaterial().BaseColor = Lerp(Rgb(0xFF9A5A), color::White, glow);
}

void Tumbler::OnFrame() {
    const float fallen = CycleProgress(FallSeconds, Phase);
    Vec3 place = Owner().LocalPosition();
    place.y = Lerp(Top, Bottom, fallen);
    Owner().SetLocalPose(place, Euler(0, 0, 360 * Phase + 200 * fallen));
    // Full size from an eighth to seven eighths of the fall; the lower bound keeps the scale from
    // reaching zero.
    Owner().SetLocalScale(std::clamp(8 * std::min(fallen, 1 - fallen), 0.01f, 1.0f));
}

}  // namespace game::ArcadeMiniGames
