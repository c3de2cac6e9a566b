/*
 * Turns look input into a body yaw and a camera pitch, either directly or through a smoothed
 * rotation that chases the target. Anything else that turns the body or camera should be followed
 * by FixCameraProblemSnap, because the stored angles would otherwise pull the view back.
 */
#include "game/player/mouse_look.h"

#include "engine/ui/controls.h"
#include "game/core/debug_manager.h"
#include "game/core/global_variables.h"

namespace game {
namespace {

/// Angles read back in [0, 360); the last quarter stands for small negative ones.
float Signed(float degrees) { return degrees > 270 ? degrees - 360 : degrees; }

}  // namespace

void MouseLook::OnCreate() {
    instance = this;
    // Published at creation because LookAtCam reads it in OnStart.
    GlobalVariablesManager::PlayerCamera = VirtualCamera;
}

void MouseLook::OnStart() { UseMobileInput |= GlobalVariablesManager::IsOnPhone(); }

void MouseLook::OnFrame() {
    // Zeroed before the early return, so GetInputVector reports no movement while looking is
    // blocked and the hand sway settles.
    InputX = InputY = 0;
    if (!canLook || DebugForceStopMouseLook || time::Scale() == 0) return;
    const Vec2 turn = ReadInput();
    InputX = turn.x;
    InputY = turn.y;
    pitch = std::clamp(pitch - InputY, -maxLookAngleUp, maxLookAngleDown);

    if (UseCameraLagSmooth) {
        // Yaw accumulates without wrapping, so the Lerp never takes the long way round at 360
        // degrees.
        yaw += InputX;
        if (isLookLimited) yaw = std::clamp(yaw, maxLookAngleLeft, maxLookAngleRight);
        currentRotation = Lerp(currentRotation, {pitch, yaw, 0}, smoothTime * time::Delta());
    } else {
        // Reading the body's yaw afresh keeps turns made by other code.
        yaw = Owner().LocalEulerAngles().y + InputX;
        currentRotation = {pitch, yaw, 0};
    }
    Owner().SetLocalRotation(Euler(0, currentRotation.y, 0));
    VirtualCamera->SetLocalRotation(Euler(currentRotation.x, 0, 0));
}

Vec2 MouseLook::ReadInput() const {
    if (!UseMobileInput) return Vec2(input::Axis("Mouse X"), input::Axis("Mouse Y")) * Sensitivity;
    // The pad gives a rate, hence the frame time; the mouse axis is used as this frame's movement.
    return Touchpad->Value() * Sensitivity * SensitivityZoomMultiplier * OptionsSensitivity_Multiplier * time::Delta();
}

void MouseLook::FixCameraProblemSnap() {
    // A camera 10 degrees up reads back as 350; unless turned into -10, the next clamp would throw
    // it to 80, looking down.
    pitch = Signed(VirtualCamera->LocalEulerAngles().x);
    yaw = Signed(Owner().LocalEulerAngles().y);
    currentRotation = {pitch, yaw, 0};
}

void MouseLook::SetPlayerHeadMovement(bool isEnabled) {
    FixCameraProblemSnap();
    canLook = isEnabled;
}

void MouseLook::EnableCursorForUI(bool isEnabled) {
    const CursorMode shown = DebugManager::instance ? CursorMode::Free : CursorMode::Confined;
    input::SetCursor(isEnabled || UseMobileInput ? shown : CursorMode::Locked);
}

void MouseLook::SetLookIsLimited(bool isLimited) {
    // Yaw must be current before the limits are taken from it: facing 30 allows -60 to 120.
    FixCameraProblemSnap();
    maxLookAngleLeft = yaw - 90;
    maxLookAngleRight = yaw + 90;
    isLookLimited = isLimited;
}

void MouseLook::ResetCameraPitch() {
    VirtualCamera->SetLocalRotation(NoRotation);
    // Both target and shown pitch are cleared, or the smoothed look would swing back to the old
    // angle.
    pitch = currentRotation.x = 0;
}

}  // namespace game
