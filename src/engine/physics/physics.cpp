/*
 * Answers ray and overlap queries by testing exact shapes, after PhysicsSystem::ForEachNear has
 * narrowed the colliders down by layer, trigger and bounds. The overlap queries share one helper
 * that writes into the caller's buffer. The raycast against a single collider bypasses that search
 * and checks for itself whether the collider is switched on.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_system.h"

namespace engine::physics {
namespace {

std::span<Collider*> Overlapping(const ColliderShape& shape, std::span<Collider*> found, LayerMask layers,
                                 Triggers triggers) {
    std::size_t count = 0;
    PhysicsSystem::Get().ForEachNear(shape.WorldBounds(), layers, triggers, [&](const ColliderProxy& proxy) {
        // Once the buffer is full, further matches are dropped; those kept are the first in the
        // system's order, not the nearest.
        if (count < found.size() && Overlap(shape, proxy.Shape)) found[count++] = proxy.Collider;
    });
    return found.first(count);
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    // A zero direction cannot be normalised and would give NaN.
    if (SquaredLength(ray.Direction) == 0) return {};
    const Ray unit{ray.Origin, glm::normalize(ray.Direction)};
    Bounds region{unit.Origin, unit.Origin};
    // An infinite length times a zero component of the direction would be NaN, so the region is
    // built with the largest finite float.
    region.Enclose(unit.At(std::min(length, std::numeric_limits<float>::max())));

    std::optional<RayHit> first;
    PhysicsSystem::Get().ForEachNear(region, layers, triggers, [&](const ColliderProxy& proxy) {
        const auto hit = Intersect(unit, proxy.Shape);
        if (!hit || hit->Distance > length) return;
        // An item's trigger and solid are often the same box; the trigger is what is aimed at.
        if (first && hit->Distance == length && !proxy.IsTrigger) return;
        // Shortening the ray to each hit makes the tests above reject whatever lies farther away.
        // At equal distance, a later trigger still replaces the earlier hit.
        length = hit->Distance;
        first = RayHit{proxy.Collider, unit.At(length), hit->Normal, length};
    });
    return first;
}

std::optional<RayHit> Raycast(const Ray& ray, float length, const Collider& collider) {
    if (SquaredLength(ray.Direction) == 0 || !collider.Enabled() || !collider.Owner().IsActive()) return {};
    const Ray unit{ray.Origin, glm::normalize(ray.Direction)};
    const auto hit = Intersect(unit, collider.WorldShape());
    if (!hit || hit->Distance > length) return {};
    return RayHit{const_cast<Collider&>(collider), unit.At(hit->Distance), hit->Normal, hit->Distance};
}

std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask layers,
                                   Triggers triggers) {
    return Overlapping({.Center = center, .Radius = radius}, found, layers, triggers);
}

std::span<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, const Quat& rotation, std::span<Collider*> found,
                                LayerMask layers, Triggers triggers) {
    return Overlapping({center, rotation, halfSize}, found, layers, triggers);
}

}  // namespace engine::physics
