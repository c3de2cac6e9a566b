#pragma once

#include <array>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

/// Triangles in the game's space. The cross product of a triangle's first two edges points out of its front.
struct Mesh {
    struct Vertex {
        Vec3 Position{};
        Vec3 Normal = axis::Up;
        Vec3 Albedo{1};
        float Gloss = 0;
        Vec2 Uv{};
        Vec2 LightmapUv{};
    };

    /// The bones that move one vertex, the strongest first.
    struct Influence {
        std::array<std::uint16_t, 4> Bones{};
        std::array<float, 4> Weights{};
    };

    struct Bone {
        Mat4 FromMesh{1};
        /// In the bone's own space, around the vertices that it moves.
        Bounds Reach;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    Bounds LocalBounds;
    /// Both empty without a skin.
    std::vector<Influence> Influences;
    std::vector<Bone> Bones;

    /// Works out the bounds from the rest.
    void Measure();

    /// For each vertex a direction away from the surface, the same for all that share a place, so that the surface
    /// can swell without tearing at its creases.
    const std::vector<Vec3>& SwellDirections() const;

    /// A stretch of the indices, and the box round the triangles in it.
    struct Run {
        Bounds Box;
        std::size_t First = 0;
        std::size_t End = 0;
    };
    /// The triangles in runs of a few at a time, in their order, which models keep together part by part: what lets a
    /// ray pass most of a large mesh by its boxes.
    const std::vector<Run>& Runs() const;

private:
    mutable std::vector<Vec3> swell_;
    mutable std::vector<Run> runs_;
};

}  // namespace engine
