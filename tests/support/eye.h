#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/mesh_renderer.h"

/// What a person's eye meets along a ray, worked out here by walking the world's triangles, apart from the engine's own
/// query, so that what the game takes to be seen can be checked against it: the nearest front of an enabled, opaque
/// mesh, or of glass that `keepsGlass` keeps, looking past everything below `passed` and past meshes bent by bones.
/// It sees the scene as it was when it was made.
class Eye {
public:
    struct Met {
        const engine::MeshRenderer* Renderer;
        engine::Vec3 Point;
        float Distance;
    };

    explicit Eye(const engine::Object* passed, const std::function<bool(const engine::MeshRenderer&)>& keepsGlass = {});

    std::optional<Met> Meets(const engine::Ray& ray, float length) const;

private:
    /// A few neighbouring faces, so that a ray need not try every face of a big mesh.
    struct Patch {
        engine::Bounds Box;
        std::size_t First, End;
    };
    struct Shown {
        const engine::MeshRenderer* Renderer;
        engine::Bounds Box;
        /// In the world, three corners to a face, each face turned as it is drawn.
        std::vector<engine::Vec3> Corners;
        std::vector<Patch> Patches;
    };
    std::vector<Shown> shown_;
};
