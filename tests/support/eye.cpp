/*
 * Copies the scene's visible triangles into world space once and then answers rays from that copy.
 * The constructor picks the meshes, puts the corners of each face into the order it is drawn in,
 * and boxes the faces in groups. Meets goes from mesh box to group box to triangle, with the
 * nearest hit so far as the new length, so that boxes behind it drop out early.
 */
#include "support/eye.h"

#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"

using namespace engine;

namespace {

/// Whether the ray passes through the box within that length.
bool Crosses(const Ray& ray, Vec3 along, const Bounds& box, float length) {
    // The stretch of the ray inside the box on all axes seen so far. If x is crossed from 2 to 5
    // and y from 4 to 7, 4 to 5 is left and the ray passes; with y from 6 to 7 it would be 6 to 5,
    // a miss.
    float enter = 0, leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray along the slab never crosses its planes, and dividing by nearly 0 would give
        // useless numbers. It is either between them for its whole length or not at all.
        if (std::abs(along[axis]) < 1e-9f) {
            if (ray.Origin[axis] < box.Min[axis] || ray.Origin[axis] > box.Max[axis]) return false;
            continue;
        }
        const float a = (box.Min[axis] - ray.Origin[axis]) / along[axis];
        const float b = (box.Max[axis] - ray.Origin[axis]) / along[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

}  // namespace

Eye::Eye(const Object* passed, const std::function<bool(const MeshRenderer&)>& keepsGlass) {
    for (const MeshRenderer* part : scene::FindAll<MeshRenderer>(Inactive::Skip)) {
        if (!part->Enabled() || !part->GetMesh() || !part->Material) continue;
        if (dynamic_cast<const SkinnedMeshRenderer*>(part)) continue;
        if (passed && part->Owner().IsBelow(*passed)) continue;
        const Material& material = *part->Material;
        // An empty `keepsGlass` keeps no glass, so then everything transparent is looked past.
        if (material.IsTransparent && !(material.IsGlass && keepsGlass && keepsGlass(*part))) continue;
        Shown& shown = shown_.emplace_back(Shown{part, {}, {}, {}});
        const Mat4& toWorld = part->Owner().LocalToWorld();
        // A mirror turns the corners round.
        const bool isMirrored = glm::determinant(glm::mat3(toWorld)) < 0;
        const Mesh& mesh = *part->GetMesh();
        constexpr std::size_t FacesToAPatch = 8;
        for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            // `i` counts indices, three to a face, so a new patch begins at 0, 24, 48 and so on.
            if (i % (3 * FacesToAPatch) == 0) shown.Patches.push_back({{}, shown.Corners.size(), 0});
            for (const std::size_t k :
                 {std::size_t(0), isMirrored ? std::size_t(2) : 1, isMirrored ? std::size_t(1) : 2}) {
                const Vec3 corner = toWorld * Vec4(mesh.Vertices[mesh.Indices[i + k]].Position, 1);
                shown.Corners.push_back(corner);
                shown.Box.Enclose(corner);
                shown.Patches.back().Box.Enclose(corner);
            }
            shown.Patches.back().End = shown.Corners.size();
        }
    }
}

std::optional<Eye::Met> Eye::Meets(const Ray& ray, float length) const {
    const Vec3 along = glm::normalize(ray.Direction);
    std::optional<Met> nearest;
    for (const Shown& shown : shown_) {
        if (!Crosses(ray, along, shown.Box, nearest ? nearest->Distance : length)) continue;
        for (const Patch& patch : shown.Patches) {
            if (!Crosses(ray, along, patch.Box, nearest ? nearest->Distance : length)) continue;
            for (std::size_t i = patch.First; i < patch.End; i += 3) {
                const Vec3* corner = &shown.Corners[i];
                // Not of unit length, which does no harm: the length cancels out in the distance,
                // and elsewhere only the sign is used.
                const Vec3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
                const float towards = glm::dot(normal, along);
                // Only a front, turned to the eye, is drawn.
                if (towards >= 0) continue;
                // For a ray from the origin along +z and a face at z = 5 with normal (0, 0, -2),
                // this is -10 / -2 = 5.
                const float distance = glm::dot(normal, corner[0] - ray.Origin) / towards;
                if (distance < 0 || distance > length || (nearest && distance >= nearest->Distance)) continue;
                const Vec3 point = ray.Origin + along * distance;
                bool isInside = true;
                for (int k = 0; k < 3 && isInside; ++k) {
                    // The point is inside when it lies on the inner side of all three edges.
                    const Vec3 edge = corner[(k + 1) % 3] - corner[k];
                    isInside = glm::dot(glm::cross(edge, point - corner[k]), normal) >= 0;
                }
                if (isInside) nearest = Met{shown.Renderer, point, distance};
            }
        }
    }
    return nearest;
}
