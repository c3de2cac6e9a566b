/*
 * Answers ray, distance and overlap queries on padded boxes by working in the shape's own frame,
 * where its core is centred on the origin and lined up with the axes. Intersect picks the box or
 * the capsule routine and turns the normal back into world space. Separation measures from the
 * capsule's line to the other core and then takes off both radii. Overlap relies on Separation
 * unless both shapes are boxes, which are tested for a separating line instead.
 */
#include "engine/physics/collider_shape.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float Tiny = 1e-12f;

/// From the nearest point of a box around the origin to `point`.
Vec3 BeyondBox(Vec3 point, Vec3 halfSize) { return point - glm::clamp(point, -halfSize, halfSize); }

std::optional<ShapeHit> EnterBox(const Ray& ray, Vec3 halfSize) {
    // The ray is inside the box from its latest entry into a pair of faces to its earliest exit.
    // From (-3, 0, 0) along +X with half size 1, it enters at 2 and leaves at 4, with normal (-1,
    // 0, 0).
    float enter = -Infinity;
    float leave = Infinity;
    Vec3 normal{};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(ray.Direction[i]) < Tiny) {
            // A ray parallel to these faces never crosses them, so it either misses outright or is
            // not limited by them; dividing would fail.
            if (std::abs(ray.Origin[i]) > halfSize[i]) return {};
            continue;
        }
        const float side = ray.Direction[i] > 0 ? -1 : 1;
        const float near = (side * halfSize[i] - ray.Origin[i]) / ray.Direction[i];
        leave = std::min(leave, (-side * halfSize[i] - ray.Origin[i]) / ray.Direction[i]);
        if (near <= enter) continue;
        enter = near;
        normal = {};
        normal[i] = side;
    }
    // A negative entry means that the ray starts inside or the box lies behind it.
    if (enter < 0 || enter > leave) return {};
    return ShapeHit{enter, normal};
}

/// How many times `direction` leads from `origin` to within `radius` of zero; infinite if it never does.
float EnterRound(Vec3 origin, Vec3 direction, float radius) {
    // Solves for where the squared distance from zero equals the squared radius and takes the
    // smaller root. Origin (-3, 0, 0), direction (1, 0, 0) and radius 1 give a = 1, b = -3,
    // discriminant 1 and distance 2.
    const float a = SquaredLength(direction);
    const float b = glm::dot(origin, direction);
    const float discriminant = b * b - a * (SquaredLength(origin) - radius * radius);
    if (a < Tiny || discriminant < 0) return Infinity;
    const float distance = (-b - std::sqrt(discriminant)) / a;
    return distance < 0 ? Infinity : distance;
}

std::optional<ShapeHit> EnterCapsule(const Ray& ray, Vec3 halfSize, float radius) {
    if (SquaredLength(BeyondBox(ray.Origin, halfSize)) < radius * radius) return {};
    const Vec3 flat{1, 0, 1};
    // Without Y the side is a circle. A vertical ray has no flat direction left and gets Infinity
    // here, so only the end balls can stop it.
    float distance = EnterRound(ray.Origin * flat, ray.Direction * flat, radius);
    // Beyond the ends of the core the side does not exist; the balls decide there.
    if (distance < Infinity && std::abs(ray.At(distance).y) > halfSize.y) distance = Infinity;
    for (const Vec3 end : {halfSize, -halfSize}) {
        distance = std::min(distance, EnterRound(ray.Origin - end, ray.Direction, radius));
    }
    if (distance == Infinity) return {};
    return ShapeHit{distance, glm::normalize(BeyondBox(ray.At(distance), halfSize))};
}

/// The shortest vector from a box to the line `middle` ± `reach`. Distance is convex along a line, so halving finds it.
Vec3 BoxToLine(Vec3 halfSize, Vec3 middle, Vec3 reach) {
    const auto offsetAt = [&](float along) { return BeyondBox(middle + reach * along, halfSize); };
    float low = -1;
    float high = 1;
    // The sign of this product tells whether the distance grows along the line. If it already
    // grows at the low end, that end is nearest; a sphere, whose reach is zero, also returns here.
    if (glm::dot(offsetAt(low), reach) >= 0) return offsetAt(low);
    if (glm::dot(offsetAt(high), reach) <= 0) return offsetAt(high);
    for (int i = 0; i < 22; ++i) {
        const float along = (low + high) / 2;
        (glm::dot(offsetAt(along), reach) < 0 ? low : high) = along;
    }
    // After 22 halvings the range of 2 has shrunk to about 5e-7.
    return offsetAt(high);
}

/// The face of a box by which a line inside it gets out soonest.
ShapeHit NearestWayOut(Vec3 halfSize, Vec3 middle, Vec3 reach) {
    // Gaps are negative inside, and the one nearest zero wins. Middle (0.5, 0, 0), reach (0, 0.2,
    // 0) and half size 1 give -0.5, -1.2 and -1, so the way out is +X.
    const Vec3 gaps = glm::abs(middle) - glm::abs(reach) - halfSize;
    int best = 0;
    for (int i = 1; i < 3; ++i) {
        if (gaps[i] > gaps[best]) best = i;
    }
    Vec3 normal{};
    normal[best] = middle[best] < 0 ? -1 : 1;
    return {gaps[best], normal};
}

bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.Rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.Rotation);
    const auto separates = [&](Vec3 line) {
        const float reach = glm::dot(glm::abs(line * axesA), a.HalfSize) + glm::dot(glm::abs(line * axesB), b.HalfSize);
        // The margin keeps rounding in the near-zero cross product of parallel edges from passing
        // for a gap.
        return std::abs(glm::dot(line, b.Center - a.Center)) > reach + 1e-6f;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(axesA[i], axesB[j]))) return false;
        }
    }
    return true;
}

}  // namespace

Bounds ColliderShape::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation);
    Vec3 reach(Radius);
    for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i]) * HalfSize[i];
    return {Center - reach, Center + reach};
}

std::optional<ShapeHit> Intersect(const Ray& ray, const ColliderShape& shape) {
    // The direction is rotated but not rescaled, so the distance holds for the world ray too.
    const Ray local{shape.ToLocal(ray.Origin), glm::conjugate(shape.Rotation) * ray.Direction};
    auto hit = shape.IsBox() ? EnterBox(local, shape.HalfSize) : EnterCapsule(local, shape.HalfSize, shape.Radius);
    if (hit) hit->Normal = shape.Rotation * hit->Normal;
    return hit;
}

ShapeHit Separation(const ColliderShape& capsule, const ColliderShape& other) {
    const Vec3 middle = other.ToLocal(capsule.Center);
    const Vec3 reach = glm::conjugate(other.Rotation) * (capsule.Rotation * capsule.HalfSize);
    const Vec3 offset = BoxToLine(other.HalfSize, middle, reach);
    const float distance = glm::length(offset);
    // A line that touches or enters the core leaves no offset to take a direction from, so the
    // nearest face supplies it.
    const ShapeHit cores =
        distance > 1e-5f ? ShapeHit{distance, offset / distance} : NearestWayOut(other.HalfSize, middle, reach);
    return {cores.Distance - capsule.Radius - other.Radius, other.Rotation * cores.Normal};
}

bool Overlap(const ColliderShape& a, const ColliderShape& b) {
    if (a.IsBox() && b.IsBox()) return BoxesOverlap(a, b);
    // Separation needs a capsule first. Swapping reverses the normal, but only the distance is
    // used, and touching counts as overlap.
    return (a.IsBox() ? Separation(b, a) : Separation(a, b)).Distance <= 0;
}

}  // namespace engine
