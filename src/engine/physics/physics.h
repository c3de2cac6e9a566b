#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"

namespace engine {

class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits_ |= 1u << int(layer);
    }
    constexpr bool Has(Layer layer) const { return bits_ >> int(layer) & 1; }
    constexpr unsigned Bits() const { return bits_; }

private:
    unsigned bits_ = 0;
};

inline constexpr LayerMask DefaultRayLayers{Layer::Default, Layer::Player, Layer::Character, Layer::Item,
                                            Layer::Interactive};

enum class Triggers { Hit, Ignore };

struct RayHit {
    Ref<engine::Collider> Collider;
    Vec3 Point{};
    Vec3 Normal{};
    float Distance = 0;
};

/// Queries see a moved or switched collider at once, also while time is stopped, and allocate nothing.
namespace physics {

/// The first hit. A ray ignores colliders that it starts inside.
std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers = DefaultRayLayers,
                              Triggers triggers = Triggers::Hit);
/// Where the ray meets that one collider within its length, whatever its layer: nothing where it is switched off.
std::optional<RayHit> Raycast(const Ray& ray, float length, const Collider& collider);

/// These fill `found` as far as it goes and return the filled stretch.
std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> found, LayerMask layers,
                                   Triggers triggers = Triggers::Hit);
std::span<Collider*> OverlapBox(Vec3 center, Vec3 halfSize, const Quat& rotation, std::span<Collider*> found,
                                LayerMask layers, Triggers triggers = Triggers::Hit);

}  // namespace physics
}  // namespace engine
