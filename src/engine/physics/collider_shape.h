#pragma once

#include <glm/ext/quaternion_common.hpp>
#include <optional>

#include "engine/scene/math.h"

namespace engine {

/// A collider in world space: a core box, padded all round by a radius. A box has no radius, and the core of a capsule
/// is a line along its Y axis. The tests on it are exact, where Bullet's iterate and round corners off by a margin.
struct ColliderShape {
    Vec3 Center{};
    Quat Rotation = NoRotation;
    Vec3 HalfSize{};
    float Radius = 0;

    bool IsBox() const { return Radius == 0; }
    Vec3 ToLocal(Vec3 point) const { return glm::conjugate(Rotation) * (point - Center); }
    Bounds WorldBounds() const;
};

struct ShapeHit {
    float Distance;
    Vec3 Normal;
};

/// Where a ray enters the shape. Nothing for a ray that starts inside.
std::optional<ShapeHit> Intersect(const Ray& ray, const ColliderShape& shape);

/// How far a capsule is from another shape (negative when they overlap), and which way leads away from that shape.
ShapeHit Separation(const ColliderShape& capsule, const ColliderShape& other);

bool Overlap(const ColliderShape& a, const ColliderShape& b);

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.Min.x <= b.Max.x && a.Max.x >= b.Min.x && a.Min.z <= b.Max.z && a.Max.z >= b.Min.z && a.Min.y <= b.Max.y &&
           a.Max.y >= b.Min.y;
}

inline Bounds Grown(const Bounds& bounds, Vec3 margin) { return {bounds.Min - margin, bounds.Max + margin}; }

}  // namespace engine
