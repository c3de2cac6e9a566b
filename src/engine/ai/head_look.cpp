/*
 * Eases a pair of angles towards the target every late frame and lays them over the head's
 * animated rotation. When there is nothing to look at the wanted angles are zero, so the head
 * returns by the same easing.
 */
#include "engine/ai/head_look.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float LosesInterestBeyondDegrees = 95;
constexpr float Quickness = 6;

}  // namespace

Vec2 HeadLook::WantedAngles() const {
    if (!IsLooking || !Target) return {};
    const Vec3 eyes = Head->Position() + axis::Up * EyeHeight * Head->LocalScale().y;
    const Vec3 line = glm::inverse(Owner().Rotation()) * (Target->Position() - eyes);
    const Vec2 angles = glm::degrees(Vec2(std::atan2(-line.y, std::hypot(line.x, line.z)), std::atan2(line.x, line.z)));
    if (SquaredLength(line) > Range * Range || std::abs(angles.y) > LosesInterestBeyondDegrees) return {};
    return glm::clamp(angles, -Limits, Limits);
}

void HeadLook::OnLateFrame() {
    if (!Head || (Renderer && !Renderer->Enabled())) return;
    // The exponential keeps the easing independent of the frame rate: one step of 0.1 s covers 1 -
    // e^-0.6, about 45%, of what remains, and so do two steps of 0.05 s together.
    angles_ = Lerp(angles_, WantedAngles(), 1 - std::exp(-Quickness * time::Delta()));
    // An animator that had nothing to do this frame has left last frame's look in place.
    if (Head->LocalRotation() != turned_) animated_ = Head->LocalRotation();
    Head->SetLocalRotation(Euler(angles_.x, angles_.y, 0) * animated_);
    turned_ = Head->LocalRotation();
}

}  // namespace engine
