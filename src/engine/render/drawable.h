#pragma once

#include <vector>

#include "engine/render/geometry.h"

namespace engine {

/// What the renderer remembers of a running MeshRenderer from one picture to the next.
struct Drawable {
    /// All that its vertices depend on, bones apart.
    struct Look {
        const engine::Mesh* Mesh = nullptr;
        unsigned PoseVersion = 0;
        engine::Material Material;
        LightField Light;

        bool operator==(const Look&) const = default;
    };

    /// A run of neighbouring faces, culled and sorted as one.
    struct Cluster {
        Bounds Box;
        std::size_t FirstFace = 0;
        std::size_t EndFace = 0;
    };

    MeshRenderer* Renderer = nullptr;
    bool IsSkinned = false;
    Look Last;
    Bounds Box;
    /// Pictures until it counts as still. A newcomer is taken to be still until it shows otherwise.
    int Unrest = 0;

    /// While it is still, its vertices lie in the store of still vertices. Otherwise the count is 0.
    std::uint32_t FirstVertex = 0;
    std::uint32_t VertexCount = 0;
    std::vector<Face> Faces;
    std::vector<Cluster> Clusters;
};

}  // namespace engine
