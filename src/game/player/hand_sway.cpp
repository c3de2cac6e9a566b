/*
 * While an item is held, eases its carrier every frame towards a target built on the local pose
 * recorded at start. Both position and rotation are smoothed twice: first the lag offset follows
 * its input, then the object follows the pose that includes the offset. With an empty hand nothing
 * runs, so pose and offsets stay as they were until the next grab.
 */
#include "game/player/hand_sway.h"

#include <glm/ext/quaternion_common.hpp>

#include "game/player/grab_drop_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/player_manager.h"
#include "game/player/player_movement.h"

namespace game {

void SmoothHandObjectBobbingAndRotation::OnStart() {
    initialPosition = Owner().LocalPosition();
    initialRotation = Owner().LocalRotation();
}

void SmoothHandObjectBobbingAndRotation::OnFrame() {
    if (!GrabDropManager::instance->isGrabbing) return;
    SwayPosition();
    SwayRotation();
}

void SmoothHandObjectBobbingAndRotation::SwayPosition() {
    const PlayerMovement& player = *PlayerManager::instance->PlayerMovement;
    // Wrapping at a full turn leaves the sine unchanged and keeps the float small. At speed 14 a
    // cycle lasts about 0.45 s.
    timer = player.isMoving ? std::fmod(timer + bobSpeed * time::Delta(), 2 * Pi) : 0;
    const float height = player.isMoving ? midPoint + bobAmount * std::sin(timer) : initialPosition.y;

    const Object& frame = Owner().Parent() ? *Owner().Parent() : Owner();
    // The conjugate undoes the parent's rotation, since the offset is added to a local position.
    const Vec3 motion = glm::conjugate(frame.Rotation()) * player.motion;
    const Vec3 lag = Vec3(-motion.x, 0, -motion.z) * motionLagAmount;
    currentMotionOffset = Lerp(currentMotionOffset, lag, motionLagSpeed * time::Delta());

    const Vec3 target = Vec3(initialPosition.x, height, initialPosition.z) + currentMotionOffset;
    Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), target, smoothFactor * time::Delta()));
}

void SmoothHandObjectBobbingAndRotation::SwayRotation() {
    const Vec2 look = MouseLook::instance->GetInputVector();
    // Sideways look turns about Y and vertical look about X, hence the swap.
    const Vec2 lag = Vec2(look.y, -look.x) * rotationAmount;
    currentRotationOffset = Lerp(currentRotationOffset, lag, rotationLagSpeed * time::Delta());
    const Quat target = Euler(EulerAngles(initialRotation) + Vec3(currentRotationOffset, 0));
    Owner().SetLocalRotation(Slerp(Owner().LocalRotation(), target, rotationSmoothFactor * time::Delta()));
}

}  // namespace game
