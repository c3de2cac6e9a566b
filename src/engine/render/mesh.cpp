/*
 * Measures meshes, derives swell directions and a tree of boxes from them, and makes the shared
 * quad and cube. The directions and the tree are worked out at the first request and then kept, so
 * vertices and indices must be final by then. AddRuns builds the tree by recursion, reordering the
 * list of triangles so that each shortest run holds one unbroken stretch of it.
 */
#include "engine/render/mesh.h"

#include <map>
#include <span>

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
    // Corners 0, 1, 2 run right and then down, so the cross product of those edges points along
    // the normal, as Mesh demands.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.Indices.push_back(first + corner);
    mesh.Measure();
}

constexpr std::uint32_t TrianglesInARun = 4;

/// The run of the triangles `triangles[first, end)` and those within it, with the middles of their boxes.
void AddRuns(const Mesh& mesh, std::vector<Mesh::Run>& runs, std::span<std::uint32_t> triangles,
             std::span<const Vec3> middles, std::uint32_t first, std::uint32_t end) {
    // An index rather than a reference, as the recursion adds to `runs` and may move its contents.
    const auto at = std::uint32_t(runs.size());
    runs.emplace_back();
    Bounds box, spread;
    for (std::uint32_t i = first; i < end; ++i) {
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            box.Enclose(mesh.Vertices[mesh.Indices[triangles[i] + corner]].Position);
        }
        // The list holds first indices, three apart, so dividing by 3 gives the triangle's number.
        spread.Enclose(middles[triangles[i] / 3]);
    }
    runs[at].Box = box;
    if (end - first <= TrianglesInARun) {
        runs[at].First = first;
        runs[at].End = end;
        return;
    }
    // Halved by count across the longest side of the middles, so that the tree stays shallow.
    const Vec3 size = spread.Size();
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const std::uint32_t middle = first + (end - first) / 2;
    // Sorts only as far as needed: nothing before `middle` lies further along the axis than what
    // follows. Splitting by count also ends when all the middles coincide.
    std::ranges::nth_element(triangles.begin() + first, triangles.begin() + middle, triangles.begin() + end, {},
                             [&](std::uint32_t triangle) { return middles[triangle / 3][axis]; });
    runs[at].Axis = std::uint8_t(axis);
    AddRuns(mesh, runs, triangles, middles, first, middle);
    // Known only once the whole first half is in place. With 10 triangles, the first half takes
    // runs 1 to 3, so this is 4.
    runs[at].Second = std::uint32_t(runs.size());
    AddRuns(mesh, runs, triangles, middles, middle, end);
}

}  // namespace

// Bounds only grow here, and are not reset first. Each bone's FromMesh must be set beforehand.
void Mesh::Measure() {
    for (const Vertex& vertex : Vertices) LocalBounds.Enclose(vertex.Position);
    for (std::size_t i = 0; i < Influences.size(); ++i) {
        // Weights run from the strongest down, so the first zero ends the list.
        for (int slot = 0; slot < 4 && Influences[i].Weights[slot] > 0; ++slot) {
            Bone& bone = Bones[Influences[i].Bones[slot]];
            bone.Reach.Enclose(Vec3(bone.FromMesh * Vec4(Vertices[i].Position, 1)));
        }
    }
}

const std::vector<Vec3>& Mesh::SwellDirections() const {
    if (!swell_.empty()) return swell_;
    const auto placeOf = [](const Vertex& vertex) {
        // Rounding lets vertices that differ by a tiny error share a key: 0.12341 and 0.12344 both
        // become 1234.
        const Vec3 tenthsOfMillimetres = glm::round(vertex.Position * 1e4f);
        return std::array{tenthsOfMillimetres.x, tenthsOfMillimetres.y, tenthsOfMillimetres.z};
    };
    std::map<std::array<float, 3>, Vec3> sums;
    for (const Vertex& vertex : Vertices) sums.try_emplace(placeOf(vertex), 0.0f).first->second += vertex.Normal;
    for (const Vertex& vertex : Vertices) {
        const Vec3 sum = sums[placeOf(vertex)];
        // Opposite normals, as on the two sides of a thin sheet, cancel out; a sum near zero has
        // no usable direction, so the vertex keeps its own normal.
        swell_.push_back(SquaredLength(sum) > 1e-4f ? glm::normalize(sum) : vertex.Normal);
    }
    return swell_;
}

const std::vector<Mesh::Run>& Mesh::Runs() const {
    // A mesh without indices has no runs at all, not even a first one.
    if (!runs_.empty() || Indices.empty()) return runs_;
    const auto count = std::uint32_t(Indices.size() / 3);
    std::vector<Vec3> middles;
    for (std::uint32_t triangle = 0; triangle < count; ++triangle) {
        Bounds box;
        for (std::uint32_t corner = 0; corner < 3; ++corner)
            box.Enclose(Vertices[Indices[3 * triangle + corner]].Position);
        middles.push_back(box.Center());
        runTriangles_.push_back(3 * triangle);
    }
    // An estimate, not a limit: 20 triangles reserve room for 12 runs but make 15.
    runs_.reserve(2 * (count / TrianglesInARun + 1));
    AddRuns(*this, runs_, runTriangles_, middles, 0, count);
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
            // Centre and normal are turned alike, so each square sits half a unit out and faces
            // away from the cube's middle.
            AddSquare(mesh, side * Vec3(0, 0, -0.5f), side);
        }
        return mesh;
    }();
    return &cube;
}

}  // namespace engine
