#pragma once

#include <array>
#include <compare>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// Everything is drawn from vertices that the processor has already placed, bent, tinted and lit. Meshes therefore
/// share a draw call whenever they share textures, and the shaders stay cheap enough for a software rasteriser.
struct WorldVertex {
    Vec3 Position{};
    std::array<std::uint8_t, 4> Tint{};
    /// The fourth is the gloss.
    std::array<std::int8_t, 4> Normal{};
    Vec2 Uv{};
    Vec2 LightmapUv{};
};

/// What triangles must have in common to share a draw call. Opaque ones are drawn in this type's order, which puts
/// the sky last, and the walls first: their many pixels are coloured while the props' many triangles are set up.
struct Shading {
    enum class Lit { ByLightmap, ByVolume, Not };

    Lit Lighting = Lit::Not;
    const Texture* BaseTexture = nullptr;
    const Texture* Lightmap = nullptr;

    static Shading Of(const Material& material);
    auto operator<=>(const Shading&) const = default;
};

struct Geometry {
    std::vector<WorldVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    void Clear();
    /// Appends the renderer's vertices as they look now, and returns the number of the first.
    std::uint32_t AddLit(const MeshRenderer& renderer, const LightField& field);
    /// As AddLit, but with no colour, and with normals along which the surface can swell.
    std::uint32_t AddSwellable(const MeshRenderer& renderer);
};

/// One triangle of a renderer whose vertices were added to a Geometry.
struct Face {
    /// The triangle that starts at `index` of the mesh's indices.
    Face(const Mesh& mesh, std::size_t index, const WorldVertex* vertices, bool isMirrored)
        : Corners{mesh.Indices[index], mesh.Indices[index + 1 + isMirrored], mesh.Indices[index + 2 - isMirrored]} {
        const Vec3 origin = vertices[Corners[0]].Position;
        Normal = glm::cross(vertices[Corners[1]].Position - origin, vertices[Corners[2]].Position - origin);
        Offset = glm::dot(Normal, origin);
    }

    bool IsSeenFrom(Vec3 eye) const { return glm::dot(Normal, eye) > Offset; }

    std::array<std::uint32_t, 3> Corners;
    Vec3 Normal;
    float Offset;
};

/// Whether a negative scale turns its triangles inside out.
bool IsMirrored(const MeshRenderer& renderer);

}  // namespace engine
