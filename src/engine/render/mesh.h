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

    /// A box round some of the triangles: a few neighbours, or two runs within it.
    struct Run {
        Bounds Box;
        /// Of one of the shortest, the stretch of RunTriangles() that it holds. Otherwise both 0.
        std::uint32_t First = 0;
        std::uint32_t End = 0;
        /// Of a longer one, the second run within it. The first follows it.
        std::uint32_t Second = 0;
        /// The side across which the two within it were split, the first towards its low end.
        std::uint8_t Axis = 0;

        bool IsShortest() const { return End > First; }
    };
    /// The triangles in runs of a few neighbours at a time, and those paired up in longer runs, up to the first run,
    /// which holds them all: what lets a ray pass most of a large mesh by a few boxes.
    const std::vector<Run>& Runs() const;
    /// The first index of each triangle, run by run.
    const std::vector<std::uint32_t>& RunTriangles() const {
        Runs();
        return runTriangles_;
    }

private:
    mutable std::vector<Vec3> swell_;
    mutable std::vector<Run> runs_;
    mutable std::vector<std::uint32_t> runTriangles_;
};

}  // namespace engine
