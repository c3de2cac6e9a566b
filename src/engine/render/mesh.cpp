#include "engine/render/mesh.h"

#include <map>

#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

/// A square of side 1 around `center`, upright for someone who looks along the rotation's +Z.
void AddSquare(Mesh& mesh, Vec3 center, const Quat& rotation) {
    const auto first = std::uint32_t(mesh.Vertices.size());
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        mesh.Vertices.push_back({.Position = center + rotation * Vec3(uv.x - 0.5f, 0.5f - uv.y, 0),
                                 .Normal = rotation * -axis::Forward,
                                 .Uv = uv,
                                 .LightmapUv = uv});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.Indices.push_back(first + corner);
    mesh.Measure();
}

}  // namespace

void Mesh::Measure() {
    for (const Vertex& vertex : Vertices) LocalBounds.Enclose(vertex.Position);
    for (std::size_t i = 0; i < Influences.size(); ++i) {
        for (int slot = 0; slot < 4 && Influences[i].Weights[slot] > 0; ++slot) {
            Bone& bone = Bones[Influences[i].Bones[slot]];
            bone.Reach.Enclose(Vec3(bone.FromMesh * Vec4(Vertices[i].Position, 1)));
        }
    }
}

const std::vector<Vec3>& Mesh::SwellDirections() const {
    if (!swell_.empty()) return swell_;
    const auto placeOf = [](const Vertex& vertex) {
        const Vec3 tenthsOfMillimetres = glm::round(vertex.Position * 1e4f);
        return std::array{tenthsOfMillimetres.x, tenthsOfMillimetres.y, tenthsOfMillimetres.z};
    };
    std::map<std::array<float, 3>, Vec3> sums;
    for (const Vertex& vertex : Vertices) sums.try_emplace(placeOf(vertex), 0.0f).first->second += vertex.Normal;
    for (const Vertex& vertex : Vertices) {
        const Vec3 sum = sums[placeOf(vertex)];
        swell_.push_back(SquaredLength(sum) > 1e-4f ? glm::normalize(sum) : vertex.Normal);
    }
    return swell_;
}

const std::vector<Mesh::Run>& Mesh::Runs() const {
    constexpr std::size_t TrianglesInARun = 16;
    if (!runs_.empty() || Indices.empty()) return runs_;
    for (std::size_t first = 0; first < Indices.size(); first += 3 * TrianglesInARun) {
        Run& run =
            runs_.emplace_back(Run{.First = first, .End = std::min(Indices.size(), first + 3 * TrianglesInARun)});
        for (std::size_t i = run.First; i < run.End; ++i) run.Box.Enclose(Vertices[Indices[i]].Position);
    }
    return runs_;
}

const Mesh* QuadMesh() {
    static const Mesh quad = [] {
        Mesh mesh;
        AddSquare(mesh, {}, NoRotation);
        return mesh;
    }();
    return &quad;
}

const Mesh* CubeMesh() {
    static const Mesh cube = [] {
        Mesh mesh;
        for (const Quat& side :
             {NoRotation, Euler(0, 90, 0), Euler(0, 180, 0), Euler(0, 270, 0), Euler(90, 0, 0), Euler(270, 0, 0)}) {
            AddSquare(mesh, side * Vec3(0, 0, -0.5f), side);
        }
        return mesh;
    }();
    return &cube;
}

}  // namespace engine
