#pragma once

#include "game/core/prelude.h"

namespace game {

/// On the object that carries the held item: it bobs with the player's steps and trails their walk and look.
class SmoothHandObjectBobbingAndRotation final : public Component {
public:
    /// Radians per second.
    float bobSpeed = 14;
    float bobAmount = 0.05f;
    /// The local height that the bob swings around.
    float midPoint = 0;
    float smoothFactor = 8;
    /// Degrees per unit of look input.
    float rotationAmount = 5;
    float rotationLagSpeed = 5;
    float rotationSmoothFactor = 8;
    float motionLagAmount = 0.05f;
    float motionLagSpeed = 8;

    void OnStart() override;
    void OnFrame() override;

private:
    void SwayPosition();
    void SwayRotation();

    float timer = 0;
    Vec3 initialPosition{};
    Quat initialRotation = NoRotation;
    Vec2 currentRotationOffset{};
    Vec3 currentMotionOffset{};
};

}  // namespace game
