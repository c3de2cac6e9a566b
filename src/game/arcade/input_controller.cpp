/*
 * Turns named inputs or on-screen controls into the InputState that the games read. Each frame in
 * use, OnFrame reads buttons and then directions, and both direction sources go through
 * SetDirectionalInput, which derives the presses. Flags bound to nothing are left as other
 * components set them, until SetInUse(false) clears the whole state.
 */
#include "game/arcade/input_controller.h"

#include "engine/ui/controls.h"

namespace game::ArcadeMiniGames {
namespace {

/// How far a thumb must push the stick to give a direction.
constexpr float StickThreshold = 0.9f;

}  // namespace

void InputController::SetInUse(bool isInUse) {
    inUse = isInUse;
    // Assigns only the InputState base, so the bindings and settings stay.
    if (!inUse) static_cast<InputState&>(*this) = {};
}

// The presses must be worked out before the held flags are overwritten: Left held for three frames
// gives LeftStart in the first only.
void InputController::SetDirectionalInput(bool newLeft, bool newRight, bool newUp, bool newDown) {
    LeftStart = newLeft && !Left;
    RightStart = newRight && !Right;
    UpStart = newUp && !Up;
    DownStart = newDown && !Down;
    Left = newLeft;
    Right = newRight;
    Up = newUp;
    Down = newDown;
}

void InputController::OnFrame() {
    if (!inUse) return;
    ReadButtons();
    if (useAxis) {
        ReadAxes();
    } else {
        ReadDirectionButtons();
    }
    // Moves take no time, so stopping the clock alone would not stop them.
    const bool isPaused = time::Scale() == 0;
    // Only presses are dropped. Held flags stay, so a direction held through the pause gives no
    // new press after it.
    if (isPaused) AStart = XStart = LeftStart = RightStart = UpStart = DownStart = false;
}

void InputController::ReadButtons() {
    A = UseMobileInput ? Button_Interact->IsHeld() : input::Held(AButton);
    AStart = UseMobileInput ? Button_Interact->WasPressed() : input::Pressed(AButton);
    X = UseMobileInput ? Button_Interact_Alt->IsHeld() : input::Held(XButton);
    XStart = UseMobileInput ? Button_Interact_Alt->WasPressed() : input::Pressed(XButton);
}

void InputController::ReadAxes() {
    const Vec2 raw = UseMobileInput ? Joystick_Movement->Value()
                                    : Vec2(input::RawAxis(HorizontalAxis), input::RawAxis(VerticalAxis));
    Horizontal = UseMobileInput ? -raw.x : input::Axis(HorizontalAxis);
    Vertical = UseMobileInput ? -raw.y : input::Axis(VerticalAxis);
    // On the stick 0.8 gives no direction, while a named axis counts at any value but zero.
    const float threshold = UseMobileInput ? StickThreshold : 0;
    SetDirectionalInput((raw.x < -threshold), (raw.x > threshold), (raw.y > threshold), (raw.y < -threshold));
}

void InputController::ReadDirectionButtons() {
    SetDirectionalInput(input::Held(LeftButton), input::Held(RightButton), input::Held(UpButton),
                        input::Held(DownButton));
    // Opposite buttons held together cancel to 0.
    Horizontal = float(Right - Left);
    Vertical = float(Up - Down);
}

}  // namespace game::ArcadeMiniGames
