/*
 * Turns meshes into world vertices, lit and packed for drawing. AddLit and AddSwellable both build
 * a Pose, which places vertices by bones or by the object's matrix, and append the results to
 * Vertices. They return the number of the first new vertex, which the caller adds to the mesh's
 * indices; Indices is left to the caller. IsMirrored serves the normals here and the winding of
 * faces elsewhere.
 */
#include "engine/render/geometry.h"

#include <glm/matrix.hpp>

namespace engine {
namespace {

/// Things larger than this, in metres, take their light at every vertex and not just at their centre.
constexpr float LargestEvenlyLit = 1.0f;
/// How far in front of a surface its light is taken, to keep out of the thing's own baked shadow.
constexpr float LightStandoff = 0.15f;

// The tiny addend makes a zero vector come out as zero and not as NaN. The fourth lane has no part
// in the length.
Lanes Unit(Lanes vector) {
    const Lanes squares = vector * vector;
    return vector / std::sqrt(squares[0] + squares[1] + squares[2] + 1e-30f);
}

// The gloss rides in the fourth lane, beside the normal. Times 127, the range from -1 to 1 fits a
// signed byte.
std::array<std::int8_t, 4> PackNormal(Lanes normal, float gloss) {
    return PackBytes<std::int8_t>((normal + Lanes{0, 0, 0, gloss}) * 127);
}

/// Takes a renderer's vertices to the world, by its bones or else by its object.
class Pose {
public:
    explicit Pose(const MeshRenderer& renderer)
        : mesh_(*renderer.GetMesh()), rigid_(renderer.Owner().LocalToWorld()), normals_(NormalMatrix(renderer)) {
        // The bones are shared, so those of the last pose must go before the early return, or a
        // rigid thing would pass for a bent one.
        bones_.clear();
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
        if (!skinned || !skinned->IsRigged()) return;
        for (std::size_t i = 0; i < mesh_.Bones.size(); ++i) {
            // Read from the right: from the mesh to the bone's own space, then with the bone to
            // the world.
            bones_.emplace_back(skinned->Bones[i]->LocalToWorld() * mesh_.Bones[i].FromMesh);
        }
    }

    bool IsBent() const { return !bones_.empty(); }

    /// The vertex's position, and `direction` as the surface there turns it.
    [[gnu::always_inline]] std::pair<Lanes, Lanes> Place(std::size_t vertex, Vec3 direction) const {
        const Vec3 position = mesh_.Vertices[vertex].Position;
        if (!IsBent()) return {rigid_.Place(position), Unit(normals_.Turn(direction))};
        const Mesh::Influence& influence = mesh_.Influences[vertex];
        Lanes placed{}, turned{};
        // Stops at the first weight of 0, so the used slots must come first: weights of 0.7, 0.3,
        // 0 and 0 take two rounds. The weights should add up to 1, as the position is not divided
        // by their sum.
        for (int slot = 0; slot < 4 && influence.Weights[slot] > 0; ++slot) {
            const LaneMatrix& bone = bones_[influence.Bones[slot]];
            placed += bone.Place(position) * influence.Weights[slot];
            turned += bone.Turn(direction) * influence.Weights[slot];
        }
        return {placed, Unit(turned)};
    }

private:
    // The cross products of the axes give the inverse transpose times the determinant, with no
    // division that a scale of 0 could upset. At a scale of (2, 1, 1), the normal (1, 1, 0)
    // becomes (1, 2, 0), still square to its surface. The length is mended by Unit, but a mirrored
    // pose has a negative determinant, whose sign must be undone.
    static Mat4 NormalMatrix(const MeshRenderer& renderer) {
        const Mat4& pose = renderer.Owner().LocalToWorld();
        const Vec3 x = pose[0], y = pose[1], z = pose[2];
        return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (IsMirrored(renderer) ? -1.f : 1.f);
    }

    /// Shared to spare an allocation: only one pose is in use at a time.
    static inline std::vector<LaneMatrix> bones_;
    const Mesh& mesh_;
    LaneMatrix rigid_;
    LaneMatrix normals_;
};

}  // namespace

Shading Shading::Of(const Material& material) {
    // The lightmap is left out, so that unlit materials differing only in it still share a batch.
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
    // A bent thing takes its light at the centre whatever its size.
    const bool isEvenlyLit = pose.IsBent() || glm::length(bounds.Size()) < LargestEvenlyLit;
    const Light central = field.At(bounds.Center());
    const Lanes base = ToLanes(material.BaseColor);
    const Lanes added = ToLanes(WithAlpha(material.Emission, material.BaseColor.a));
    const std::vector<Mesh::Vertex>& source = renderer.GetMesh()->Vertices;
    Vertices.resize(first + source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const Mesh::Vertex& vertex = source[i];
        const auto [position, normal] = pose.Place(i, vertex.Normal);
        Lanes color = ToLanes(vertex.Albedo) * base;
        // Under a lightmap or when unlit, the colour goes on without this light.
        if (isLit) color *= (isEvenlyLit ? central : field.At(ToVec3(position + normal * LightStandoff))).On(normal);
        Vertices[first + i] = {ToVec3(position), PackColor(color + added), PackNormal(normal, vertex.Gloss),
                               vertex.Uv * material.TextureScale + material.TextureOffset, vertex.LightmapUv};
    }
    return first;
}

// The swell direction travels in the place of the normal. There is one for each vertex of the
// mesh, in the same order, so the mesh's indices hold here too.
std::uint32_t Geometry::AddSwellable(const MeshRenderer& renderer) {
    const auto first = std::uint32_t(Vertices.size());
    const Pose pose(renderer);
    const std::vector<Vec3>& directions = renderer.GetMesh()->SwellDirections();
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const auto [position, direction] = pose.Place(i, directions[i]);
        Vertices.push_back({.Position = ToVec3(position), .Normal = PackNormal(direction, 0)});
    }
    return first;
}

bool IsMirrored(const MeshRenderer& renderer) {
    // A scale of (-1, 1, 1) gives -1 and is mirrored. Two negative axes make a half turn, give a
    // positive determinant and are not.
    return glm::determinant(glm::mat3(renderer.Owner().LocalToWorld())) < 0;
}

}  // namespace engine
