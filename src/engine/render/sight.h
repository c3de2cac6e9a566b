#pragma once

#include <optional>

#include "engine/scene/function_ref.h"
#include "engine/scene/object.h"

namespace engine {

class MeshRenderer;

/// Where a ray first meets something drawn.
struct Sighting {
    Ref<const MeshRenderer> Renderer;
    Vec3 Point{};
    /// Out of the face that was met, of unit length.
    Vec3 Normal{};
    float Distance = 0;
};

namespace graphics {

/// What an eye looking along the ray sees first, within that length: the nearest face of an enabled, opaque mesh that
/// turns its front to the eye, as faces are drawn. See-through things are looked through: ghosts and shadows always,
/// glass unless `stopsAt` keeps it. So is everything below `passed`. Meshes bent by bones are left out, their drawn
/// shape being the bones'. Of faces at one distance, the one seen is that of the drawable listed first, then the one
/// first in its mesh. It passes by whole neighbourhoods of meshes far from the ray at once, so its cost hardly grows
/// with the meshes elsewhere. `stopsAt` must not look itself.
std::optional<Sighting> FirstSeen(const Ray& ray, float length, const Object* passed = nullptr,
                                  FunctionRef<bool(const MeshRenderer&)> stopsAt = {});

}  // namespace graphics
}  // namespace engine
