#pragma once

#include "game/core/prelude.h"

namespace engine {
class Touchpad;
}

namespace game {

/// Turns the view, by mouse or look pad: the body it is on left and right, the camera up and down. Owns the cursor.
class MouseLook : public Component {
public:
    static inline Ref<MouseLook> instance;

    bool UseMobileInput = false;
    bool DebugForceStopMouseLook = false;
    Ref<Object> VirtualCamera;
    Ref<engine::Touchpad> Touchpad;
    float Sensitivity = 5;
    /// These two apply to touch only.
    float SensitivityZoomMultiplier = 1;
    float OptionsSensitivity_Multiplier = 1;
    float maxLookAngleUp = 85;
    float maxLookAngleDown = 80;
    bool canLook = false;
    /// A positive pitch looks down.
    float yaw = 0;
    float pitch = 45;
    /// Degrees asked for in this frame.
    float InputX = 0;
    float InputY = 0;
    bool UseCameraLagSmooth = false;
    /// The rate, per second, at which the smoothed look closes in on its target.
    float smoothTime = 30;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Takes the angles from the body and the camera as they are now, so that the look does not swing back.
    void FixCameraProblemSnap();
    void SetPlayerHeadMovement(bool isEnabled);
    void EnableCursorForUI(bool isEnabled);
    /// Keeps the smoothed look within a quarter turn of the way the body faces now.
    void SetLookIsLimited(bool isLimited);
    void ResetCameraPitch();
    void SetZoomSensitivityMultiplier(float multiplier) { SensitivityZoomMultiplier = multiplier; }
    void SetOptionsSensitivity_Multiplier(float multiplier) { OptionsSensitivity_Multiplier = multiplier; }
    Vec2 GetInputVector() const { return {InputX, InputY}; }

private:
    Vec2 ReadInput() const;

    /// Pitch, yaw and roll as shown, on their way to `pitch` and `yaw`.
    Vec3 currentRotation{};
    bool isLookLimited = false;
    float maxLookAngleLeft = -90;
    float maxLookAngleRight = 90;
};

}  // namespace game
