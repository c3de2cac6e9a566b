/*
 * Keeps the physics world in step with the settings of colliders and rigid bodies. A setter stores
 * its value first and then, if the component is running, has PhysicsSystem measure the proxy
 * again, register the collider afresh or regroup the owner. A component that is not running only
 * keeps the value, and OnEnable brings it into the world later.
 */
#include "engine/physics/collider.h"

#include <glm/common.hpp>

#include "engine/physics/physics_system.h"

namespace engine {

Collider::Collider(Vec3 center, bool isTrigger)
    : center_(center), isTrigger_(isTrigger), proxy_(std::make_unique<ColliderProxy>()) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    // The exchange stores the flag in any case; only a real change on a running collider takes it
    // out and adds it again.
    if (std::exchange(isTrigger_, isTrigger) == isTrigger || !IsRunning()) return;
    OnDisable();
    OnEnable();
}

void Collider::SetCenter(Vec3 center) {
    center_ = center;
    ShapeChanged();
}

Bounds Collider::WorldBounds() const { return WorldShape().WorldBounds(); }

RigidBody* Collider::Body() const { return Owner().Get<RigidBody>(); }

void Collider::OnEnable() { PhysicsSystem::Get().Add(*this); }

void Collider::OnDisable() { PhysicsSystem::Get().Remove(*this); }

void Collider::ShapeChanged() {
    if (IsRunning()) PhysicsSystem::Get().Measure(*proxy_);
}

void BoxCollider::SetSize(Vec3 size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::WorldShape() const {
    return {Owner().TransformPoint(Center()), Owner().Rotation(), glm::abs(size_ * Owner().WorldScale()) / 2.0f};
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

ColliderShape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float radius = radius_ * std::max(scale.x, scale.z);
    // The radius comes off the half height, never below zero: radius 0.5, height 2 and scale (1,
    // 1, 3) give radius 1.5 and reach 0, a sphere.
    const float reach = std::max(0.0f, height_ * scale.y / 2 - radius);
    return {Owner().TransformPoint(Center()), Owner().Rotation(), {0, reach, 0}, radius};
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(isKinematic_, isKinematic) == isKinematic) return;
    velocity_ = {};
    if (IsRunning()) PhysicsSystem::Get().Regroup(Owner());
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (isKinematic_) return;
    velocity_ = velocity;
    wasPushed_ = true;
}

void RigidBody::OnEnable() { PhysicsSystem::Get().Regroup(Owner()); }

void RigidBody::OnDisable() {
    velocity_ = {};
    PhysicsSystem::Get().Regroup(Owner());
}

}  // namespace engine
