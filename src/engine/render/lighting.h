#pragma once

#include <array>
#include <span>

#include "engine/render/lanes.h"

namespace engine {

class LightVolume;
class PropertyBlock;
struct Texture;

/// A baked texel of full brightness holds this much light.
inline constexpr float BakedLightRange = 1.5f;

/// Towards the imagined lamp that shades the sides of things and makes their highlights.
inline constexpr Vec3 KeyDirection{-0.36f, 0.80f, 0.48f};

/// The light at one place. As it stands, plain daylight.
struct Light {
    Lanes Up{1.08f, 1.05f, 1.0f};
    Lanes Side{0.88f, 0.86f, 0.85f};
    Lanes Down{0.62f, 0.58f, 0.57f};

    Lanes On(Lanes normal) const {
        const Lanes rise = Lanes{} + normal[1];
        const Lanes around = Side + (Up - Side) * Most(rise, Lanes{}) + (Side - Down) * Least(rise, Lanes{});
        const Lanes light = around * (1 + 0.17f * (normal[0] * KeyDirection.x + normal[2] * KeyDirection.z));
        // Light beyond 1 counts for less, or pale things under a lamp would lose their form.
        return Least(light, 0.7f + light * 0.3f);
    }
};

/// Light that varies from place to place: a baked volume, or without one plain daylight.
struct LightField {
    std::array<const Texture*, 3> Textures{};
    Vec3 Min{};
    Vec3 InverseSize{};

    /// The volume that `properties` (which may be null) names, or else the last of `volumes` around `point`.
    static LightField For(const PropertyBlock* properties, std::span<LightVolume* const> volumes, Vec3 point);

    Light At(Vec3 point) const;

    bool operator==(const LightField&) const = default;
};

}  // namespace engine
