#include "engine/render/geometry.h"

#include <glm/matrix.hpp>

#include "engine/render/mesh.h"

namespace engine {
namespace {

/// Things larger than this, in metres, take their light at every vertex and not just at their centre.
constexpr float LargestEvenlyLit = 1.0f;
/// How far in front of a surface its light is taken, to keep out of the thing's own baked shadow.
constexpr float LightStandoff = 0.15f;

Vec3 Unit(Vec3 vector) { return vector * (1 / std::sqrt(SquaredLength(vector) + 1e-30f)); }

std::array<std::int8_t, 4> PackNormal(Vec3 normal, float gloss) {
    const glm::ivec4 bytes(Vec4(normal, gloss) * 127.0f);
    return {std::int8_t(bytes.x), std::int8_t(bytes.y), std::int8_t(bytes.z), std::int8_t(bytes.w)};
}

/// Takes a renderer's vertices to the world, by its bones or else by its object.
class Pose {
public:
    explicit Pose(const MeshRenderer& renderer) : mesh_(*renderer.Mesh), rigid_(renderer.Owner().LocalToWorld()) {
        const Vec3 x = rigid_[0], y = rigid_[1], z = rigid_[2];
        normals_ =
            glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (IsMirrored(renderer) ? -1.f : 1.f);
        bones_.clear();
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
        if (!skinned || !skinned->IsRigged()) return;
        for (std::size_t i = 0; i < mesh_.Bones.size(); ++i) {
            bones_.push_back(skinned->Bones[i]->LocalToWorld() * mesh_.Bones[i].FromMesh);
        }
    }

    bool IsBent() const { return !bones_.empty(); }

    /// The vertex's position, and `direction` as the surface there turns it.
    std::pair<Vec3, Vec3> Place(std::size_t vertex, Vec3 direction) const {
        const Vec4 position(mesh_.Vertices[vertex].Position, 1);
        if (!IsBent()) return {rigid_ * position, Unit(normals_ * direction)};
        const Mesh::Influence& influence = mesh_.Influences[vertex];
        Vec4 placed(0), turned(0);
        for (int slot = 0; slot < 4 && influence.Weights[slot] > 0; ++slot) {
            const Mat4& bone = bones_[influence.Bones[slot]];
            placed += bone * position * influence.Weights[slot];
            turned += bone * Vec4(direction, 0) * influence.Weights[slot];
        }
        return {placed, Unit(turned)};
    }

private:
    /// Shared to spare an allocation: only one pose is in use at a time.
    static inline std::vector<Mat4> bones_;
    const Mesh& mesh_;
    Mat4 rigid_;
    glm::mat3 normals_;
};

}  // namespace

Shading Shading::Of(const Material& material) {
    if (material.IsUnlit) return {Lit::Not, material.BaseTexture};
    return {material.Lightmap ? Lit::ByLightmap : Lit::ByVolume, material.BaseTexture, material.Lightmap};
}

void Geometry::Clear() {
    Vertices.clear();
    Indices.clear();
}

std::uint32_t Geometry::AddLit(const MeshRenderer& renderer, const LightField& field) {
    const auto first = std::uint32_t(Vertices.size());
    const Material& material = *renderer.Material;
    const Pose pose(renderer);
    const Bounds bounds = renderer.WorldBounds();
    const bool isLit = Shading::Of(material).Lighting == Shading::Lit::ByVolume;
    const bool isEvenlyLit = pose.IsBent() || glm::length(bounds.Size()) < LargestEvenlyLit;
    const Light central = field.At(bounds.Center());
    for (std::size_t i = 0; i < renderer.Mesh->Vertices.size(); ++i) {
        const Mesh::Vertex& vertex = renderer.Mesh->Vertices[i];
        const auto [position, normal] = pose.Place(i, vertex.Normal);
        Vec3 color = vertex.Albedo * Vec3(material.BaseColor);
        if (isLit) color *= (isEvenlyLit ? central : field.At(position + normal * LightStandoff)).On(normal);
        Vertices.push_back({position, PackColor(Color(color + Vec3(material.Emission), material.BaseColor.a)),
                            PackNormal(normal, vertex.Gloss),
                            vertex.Uv * material.TextureScale + material.TextureOffset, vertex.LightmapUv});
    }
    return first;
}

std::uint32_t Geometry::AddSwellable(const MeshRenderer& renderer) {
    const auto first = std::uint32_t(Vertices.size());
    const Pose pose(renderer);
    const std::vector<Vec3>& directions = renderer.Mesh->SwellDirections();
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const auto [position, direction] = pose.Place(i, directions[i]);
        Vertices.push_back({.Position = position, .Normal = PackNormal(direction, 0)});
    }
    return first;
}

Face::Face(const Mesh& mesh, std::size_t index, const WorldVertex* vertices, bool isMirrored)
    : Corners{mesh.Indices[index], mesh.Indices[index + 1], mesh.Indices[index + 2]} {
    if (isMirrored) std::swap(Corners[1], Corners[2]);
    const Vec3 origin = vertices[Corners[0]].Position;
    Normal = glm::cross(vertices[Corners[1]].Position - origin, vertices[Corners[2]].Position - origin);
    Offset = glm::dot(Normal, origin);
}

bool IsMirrored(const MeshRenderer& renderer) {
    return glm::determinant(glm::mat3(renderer.Owner().LocalToWorld())) < 0;
}

}  // namespace engine
