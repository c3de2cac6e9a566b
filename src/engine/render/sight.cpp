#include "engine/render/sight.h"

#include <array>
#include <glm/matrix.hpp>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sight_tree.h"

namespace engine::graphics {
namespace {

/// Whether the ray meets the triangle's front before `nearest`, or at it where `tieWins`, both in the mesh's own space,
/// where the front is where the cross product of the first two edges points whatever the scale outside; if so,
/// `nearest` becomes the distance. The ray's direction may be of any length: the distance is counted in its lengths.
bool MeetFront(const Ray& ray, Vec3 a, Vec3 b, Vec3 c, float& nearest, bool tieWins) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 across = glm::cross(ray.Direction, ac);
    const float determinant = glm::dot(ab, across);
    if (determinant <= 0) return false;
    const Vec3 toOrigin = ray.Origin - a;
    const float u = glm::dot(toOrigin, across) / determinant;
    if (u < 0 || u > 1) return false;
    const Vec3 up = glm::cross(toOrigin, ab);
    const float v = glm::dot(ray.Direction, up) / determinant;
    if (v < 0 || u + v > 1) return false;
    const float distance = glm::dot(ac, up) / determinant;
    if (distance < 0 || distance > nearest || (distance == nearest && !tieWins)) return false;
    nearest = distance;
    return true;
}

/// The face that the eye sees first among all that were met: the nearest, and of those at one distance the one of the
/// drawable that comes first in the list, then the one that comes first in its mesh, in whatever order they were met.
struct Met {
    const MeshRenderer* Renderer = nullptr;
    std::uint32_t Place = 0;
    std::size_t Index = 0;

    bool LosesTo(std::uint32_t place, std::size_t index) const {
        return Renderer && (place < Place || (place == Place && index < Index));
    }
};

/// Looks for a face nearer than `nearest` in the renderer's mesh, nearest boxes first.
void Look(const MeshRenderer& renderer, std::uint32_t place, const Mat4& toLocal, const Ray& ray, float& nearest,
          Met& met) {
    const Ray local{toLocal * Vec4(ray.Origin, 1), toLocal * Vec4(ray.Direction, 0)};
    const BoxProbe probe(local);
    const Mesh& mesh = *renderer.GetMesh();
    const std::vector<Mesh::Run>& runs = mesh.Runs();
    const std::vector<std::uint32_t>& triangles = mesh.RunTriangles();
    std::array<std::uint32_t, 64> stack;
    std::size_t size = 0;
    if (!runs.empty()) stack[size++] = 0;
    while (size > 0) {
        const std::uint32_t at = stack[--size];
        const Mesh::Run& run = runs[at];
        if (BoxProbe::Misses(probe.Crossing(run.Box), nearest)) continue;
        if (!run.IsShortest()) {
            const bool isLowFirst = local.Direction[run.Axis] >= 0;
            stack[size++] = isLowFirst ? run.Second : at + 1;
            stack[size++] = isLowFirst ? at + 1 : run.Second;
            continue;
        }
        for (std::uint32_t i = run.First; i < run.End; ++i) {
            const std::uint32_t index = triangles[i];
            const Vec3 a = mesh.Vertices[mesh.Indices[index]].Position;
            const Vec3 b = mesh.Vertices[mesh.Indices[index + 1]].Position;
            const Vec3 c = mesh.Vertices[mesh.Indices[index + 2]].Position;
            if (MeetFront(local, a, b, c, nearest, met.LosesTo(place, index))) met = {&renderer, place, index};
        }
    }
}

}  // namespace

std::optional<Sighting> FirstSeen(const Ray& ray, float length, const Object* passed,
                                  FunctionRef<bool(const MeshRenderer&)> stopsAt) {
    float nearest = length;
    Met met;
    RenderSystem& scene = RenderSystem::Get();
    const std::span<const Drawable> drawables = scene.Drawables();
    for (const SightTree::Crossed& crossed : scene.Sight().Along(drawables, ray, length)) {
        if (crossed.Enter > BoxProbe::Beyond(nearest)) break;
        const MeshRenderer& renderer = *drawables[crossed.Place].Renderer;
        if (!renderer.GetMesh() || !renderer.Material) continue;
        if (passed && renderer.Owner().IsBelow(*passed)) continue;
        const Material& material = *renderer.Material;
        if (material.IsTransparent && !(material.IsGlass && stopsAt && stopsAt(renderer))) continue;
        Look(renderer, crossed.Place, scene.Sight().ToLocal(drawables[crossed.Place], crossed.Place), ray, nearest,
             met);
    }
    if (!met.Renderer) return std::nullopt;

    const Mat4& toWorld = met.Renderer->Owner().LocalToWorld();
    const Mesh& mesh = *met.Renderer->GetMesh();
    const Vec3 a = toWorld * Vec4(mesh.Vertices[mesh.Indices[met.Index]].Position, 1);
    const Vec3 b = toWorld * Vec4(mesh.Vertices[mesh.Indices[met.Index + 1]].Position, 1);
    const Vec3 c = toWorld * Vec4(mesh.Vertices[mesh.Indices[met.Index + 2]].Position, 1);
    // A mirror turns the corners' order round in the world.
    const bool isMirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    const Vec3 normal = glm::normalize(glm::cross(b - a, c - a)) * (isMirrored ? -1.0f : 1.0f);
    return Sighting{met.Renderer, ray.At(nearest), normal, nearest};
}

}  // namespace engine::graphics
