#include "engine/render/sight.h"

#include <glm/matrix.hpp>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"

namespace engine::graphics {
namespace {

/// How far along the ray it enters the box and leaves it, which may lie behind its origin.
std::pair<float, float> Crossing(const Ray& ray, const Bounds& box) {
    float enter = -Infinity, leave = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float inverse = 1 / ray.Direction[axis];
        float near = (box.Min[axis] - ray.Origin[axis]) * inverse;
        float far = (box.Max[axis] - ray.Origin[axis]) * inverse;
        if (near > far) std::swap(near, far);
        // A ray in the plane of a side gives NaN, which leaves the bounds as they were.
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return {enter, leave};
}

/// The distance at which the ray meets the triangle's front, if below `nearest`, both in the mesh's own space, where
/// the front is where the cross product of the first two edges points whatever the scale outside. The ray's direction
/// may be of any length: the distance is counted in its lengths.
std::optional<float> MeetFront(const Ray& ray, Vec3 a, Vec3 b, Vec3 c, float nearest) {
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 across = glm::cross(ray.Direction, ac);
    const float determinant = glm::dot(ab, across);
    if (determinant <= 0) return std::nullopt;
    const Vec3 toOrigin = ray.Origin - a;
    const float u = glm::dot(toOrigin, across) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = glm::cross(toOrigin, ab);
    const float v = glm::dot(ray.Direction, up) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = glm::dot(ac, up) / determinant;
    if (distance < 0 || distance >= nearest) return std::nullopt;
    return distance;
}

}  // namespace

std::optional<Sighting> FirstSeen(const Ray& ray, float length, const Object* passed,
                                  FunctionRef<bool(const MeshRenderer&)> stopsAt) {
    std::optional<Sighting> seen;
    float nearest = length;
    for (Drawable& drawable : RenderSystem::Get().Drawables()) {
        const MeshRenderer& renderer = *drawable.Renderer;
        if (drawable.IsSkinned || !renderer.Mesh || !renderer.Material) continue;
        Drawable::SightBox& box = drawable.Sight;
        const unsigned pose = renderer.Owner().PoseVersion();
        if (box.Mesh != renderer.Mesh || box.PoseVersion != pose) box = {renderer.WorldBounds(), renderer.Mesh, pose};
        const auto [enter, leave] = Crossing(ray, box.Box);
        if (enter > leave || leave < 0 || enter > nearest) continue;
        if (passed && renderer.Owner().IsBelow(*passed)) continue;
        const Material& material = *renderer.Material;
        if (material.IsTransparent && !(material.IsGlass && stopsAt && stopsAt(renderer))) continue;

        const Mat4& toWorld = renderer.Owner().LocalToWorld();
        const Mat4 toLocal = glm::inverse(toWorld);
        const Ray local{toLocal * Vec4(ray.Origin, 1), toLocal * Vec4(ray.Direction, 0)};
        const Mesh& mesh = *renderer.Mesh;
        std::size_t met = mesh.Indices.size();
        for (const Mesh::Run& run : mesh.Runs()) {
            const auto [runEnter, runLeave] = Crossing(local, run.Box);
            if (runEnter > runLeave || runLeave < 0 || runEnter > nearest) continue;
            for (std::size_t i = run.First; i < run.End; i += 3) {
                const Vec3 a = mesh.Vertices[mesh.Indices[i]].Position;
                const Vec3 b = mesh.Vertices[mesh.Indices[i + 1]].Position;
                const Vec3 c = mesh.Vertices[mesh.Indices[i + 2]].Position;
                if (const auto distance = MeetFront(local, a, b, c, nearest)) {
                    nearest = *distance;
                    met = i;
                }
            }
        }
        if (met == mesh.Indices.size()) continue;
        const Vec3 a = toWorld * Vec4(mesh.Vertices[mesh.Indices[met]].Position, 1);
        const Vec3 b = toWorld * Vec4(mesh.Vertices[mesh.Indices[met + 1]].Position, 1);
        const Vec3 c = toWorld * Vec4(mesh.Vertices[mesh.Indices[met + 2]].Position, 1);
        // A mirror turns the corners' order round in the world.
        const bool isMirrored = glm::determinant(glm::mat3(toWorld)) < 0;
        const Vec3 normal = glm::normalize(glm::cross(b - a, c - a)) * (isMirrored ? -1.0f : 1.0f);
        seen = Sighting{&renderer, ray.At(nearest), normal, nearest};
    }
    return seen;
}

}  // namespace engine::graphics
