/*
 * Chooses the light field for a place and reads baked light from it. LightField::For settles on a
 * volume, and At turns a point into fractions of that volume and samples its three textures, or
 * gives daylight if there are none.
 */
#include "engine/render/lighting.h"

#include "engine/render/light_volume.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

LightField Named(const PropertyBlock& block) {
    static const int ids[] = {PropertyId("_Volume0"), PropertyId("_Volume1"), PropertyId("_Volume2"),
                              PropertyId("_VolumeMin"), PropertyId("_VolumeInvSize")};
    return {{block.GetTexture(ids[0]), block.GetTexture(ids[1]), block.GetTexture(ids[2])},
            block.GetVector(ids[3]),
            block.GetVector(ids[4])};
}

/// Blends the eight cells around a place, which is given in fractions of the volume.
Lanes Sample(const Texture& volume, Vec3 place) {
    // Slices are stacked down the image, one per step of y: 32 by 64 pixels in 8 slices make 32 by
    // 8 by 8 cells.
    const glm::ivec3 cells(volume.Width, volume.Slices, volume.Height / volume.Slices);
    // Subtracting a half puts cell centres at whole numbers. Of 8 cells, 0.5 gives 3.5, halfway
    // between cells 3 and 4, and 1 gives 7.5, held at 7. Places outside thus take the light of the
    // edge.
    const Vec3 at = glm::clamp(place * Vec3(cells) - 0.5f, Vec3(0), Vec3(cells - 1));
    const glm::ivec3 low(at), high = glm::min(low + 1, cells - 1);
    const Vec3 part = at - Vec3(low);
    const std::uint8_t* pixels = volume.Decoded().Pixels.data();
    const auto alongX = [&](int y, int z) {
        const std::uint8_t* row = pixels + (y * cells.z + z) * cells.x * 4;
        const std::uint8_t *left = row + low.x * 4, *right = row + high.x * 4;
        return glm::mix(Vec3(left[0], left[1], left[2]), Vec3(right[0], right[1], right[2]), part.x);
    };
    const auto alongZ = [&](int y) { return glm::mix(alongX(y, low.z), alongX(y, high.z), part.z); };
    return ToLanes(glm::mix(alongZ(low.y), alongZ(high.y), part.y)) * (BakedLightRange / 255);
}

}  // namespace

LightField LightField::For(const PropertyBlock* properties, std::span<LightVolume* const> volumes, Vec3 point) {
    if (properties) {
        const LightField named = Named(*properties);
        // Only a complete set of three counts, so At need test only the first.
        if (std::ranges::count(named.Textures, nullptr) == 0) return named;
    }
    LightField field;
    for (const LightVolume* volume : volumes) {
        if (!volume->WorldBounds().Contains(point)) continue;
        const auto& baked = volume->BakedTextures();
        // No break here, so that the last match wins.
        field = {{baked[0], baked[1], baked[2]}, volume->WorldBounds().Min, volume->InverseSize()};
    }
    return field;
}

Light LightField::At(Vec3 point) const {
    if (!Textures[0]) return {};
    const Vec3 place = (point - Min) * InverseSize;
    return {Sample(*Textures[0], place), Sample(*Textures[1], place), Sample(*Textures[2], place)};
}

}  // namespace engine
