#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {

class RigidBody;
struct ColliderProxy;
struct ColliderShape;

/// A shape in the physics world, on its object's layer, that follows its object's pose and scale.
/// It moves under physics when its own object has a RigidBody. Switch it with SetEnabled.
class Collider : public Component {
public:
    /// A trigger stops nothing. It notices solid colliders of rigid bodies and character movers.
    /// A meeting ends without an exit when either collider is switched off.
    void SetTrigger(bool isTrigger);
    bool IsTrigger() const { return isTrigger_; }

    void SetCenter(Vec3 center);
    Vec3 Center() const { return center_; }

    virtual ColliderShape WorldShape() const = 0;
    Bounds WorldBounds() const;
    /// The body on the same object, or null.
    RigidBody* Body() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider(Vec3 center, bool isTrigger);
    ~Collider() override;
    void ShapeChanged();

private:
    friend struct ColliderProxy;
    Vec3 center_;
    bool isTrigger_;
    std::unique_ptr<ColliderProxy> proxy_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 center = {}, Vec3 size = Vec3(1), bool isTrigger = false)
        : Collider(center, isTrigger), size_(size) {}

    void SetSize(Vec3 size);
    Vec3 Size() const { return size_; }
    ColliderShape WorldShape() const override;

private:
    Vec3 size_;
};

/// Upright. With a height of twice its radius it is a sphere.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(Vec3 center, float radius, float height, bool isTrigger = false)
        : Collider(center, isTrigger), radius_(radius), height_(height) {}

    void SetHeight(float height);
    float Height() const { return height_; }
    float Radius() const { return radius_; }
    ColliderShape WorldShape() const override;

private:
    float radius_;
    float height_;
};

/// Lets the solid colliders of its object fall, tumble and be thrown. Fast bodies do not pass through walls.
class RigidBody final : public Component {
public:
    float Mass = 1;
    bool UsesGravity = true;
    bool FreezesRotation = false;

    /// A kinematic body is moved only by code, and is at rest when physics takes it back.
    void SetKinematic(bool isKinematic);
    bool IsKinematic() const { return isKinematic_; }

    /// While a collision is being reported, the velocity with which the body arrived.
    Vec3 Velocity() const { return arrival_ ? *arrival_ : velocity_; }
    void SetVelocity(Vec3 velocity);
    void AddVelocity(Vec3 change) { SetVelocity(velocity_ + change); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Contacts;
    friend class Dynamics;
    bool isKinematic_ = false;
    bool wasPushed_ = false;
    Vec3 velocity_{};
    const Vec3* arrival_ = nullptr;
};

/// A capsule that walks: it slides along walls, climbs steps, and rises out of the floor when it grows downward.
/// Solids of the Default and Character layers stop it; it never stands on a character.
class CharacterMover final : public CapsuleCollider {
public:
    /// Less than the radius.
    float StepHeight = 0.25f;

    CharacterMover(Vec3 center, float radius, float height) : CapsuleCollider(center, radius, height) {}

    /// Moves the object as far along `motion` as the world allows.
    void Move(Vec3 motion);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return isGrounded_; }

private:
    /// Moves `capsule` a fraction of its radius, and out of whatever that takes it into.
    void Advance(ColliderShape& capsule, Vec3 motion);
    /// Returns how deep it had been in the deepest solid.
    float LeaveDeepestSolid(ColliderShape& capsule);

    std::vector<const ColliderProxy*> nearby_;
    /// Where the capsule's lowest point was at the last move, above the object.
    float feetOffset_ = -Infinity;
    /// The height of the point last stood on, from which steps are measured.
    float groundHeight_ = -Infinity;
    bool isGrounded_ = false;
};

}  // namespace engine
