#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

/// A ray made ready to cross many boxes.
struct BoxProbe {
    Vec3 Origin{};
    /// 1 over each part of the ray's direction; +infinity along a side where it is 0, whatever the sign of 0, so that
    /// where the box's side lies at the origin the distance is NaN, which leaves the bounds as they were, and a box
    /// round other boxes lets the ray pass wherever one of them does.
    Vec3 Inverse{};

    explicit BoxProbe(const Ray& ray) : Origin(ray.Origin), Inverse(1.0f / ray.Direction) {
        for (int axis = 0; axis < 3; ++axis) {
            if (std::isinf(Inverse[axis])) Inverse[axis] = Infinity;
        }
    }

    /// How far along the ray it enters the box and leaves it, which may lie behind its origin, in lengths of the ray's
    /// direction. An empty box spans the whole ray.
    std::pair<float, float> Crossing(const Bounds& box) const {
        float enter = -Infinity, leave = Infinity;
        for (int axis = 0; axis < 3; ++axis) {
            float near = (box.Min[axis] - Origin[axis]) * Inverse[axis];
            float far = (box.Max[axis] - Origin[axis]) * Inverse[axis];
            if (near > far) std::swap(near, far);
            enter = std::max(enter, near);
            leave = std::min(leave, far);
        }
        return {enter, leave};
    }

    /// A little past that distance: more than rounding could make of a face's distance on a box's side.
    static float Beyond(float distance) { return distance + std::abs(distance) * 1e-4f + 1e-5f; }
    /// Whether no face in the box can lie on the ray within that length: the ray misses the box, meets it only behind
    /// its origin, or only beyond `length`.
    static bool Misses(std::pair<float, float> crossing, float length) {
        const auto [enter, leave] = crossing;
        return enter > leave || leave < 0 || enter > Beyond(length);
    }
};

/// A tree of boxes over the drawables that the eye's rays look at, so that a ray passes by the boxes of a whole
/// neighbourhood at once and visits only the few meshes near it. Each rigid mesh with faces has its world box in a
/// leaf; each node holds the box round two nodes below it, split across the longest side of the space they fill.
///
/// It asks no picture to keep it true. A drawable added is looked at on its own until a few have gathered; one removed
/// leaves a hole, and the one that takes its place takes its place in the tree too, until holes are many. Then the tree
/// is built afresh on the next look, keeping the boxes of those that have not moved. The drawables that may have moved
/// or been given another mesh since are told to it; on the next look it measures those of them whose mesh or owner's
/// pose is not what it was measured from, and refits the nodes above them. It allocates only when more drawables are
/// kept than ever before.
class SightTree {
public:
    /// A drawable whose world box the ray crosses: its place in the drawables, and where the ray enters its box.
    struct Crossed {
        std::uint32_t Place = 0;
        float Enter = 0;
    };

    /// After a drawable was added at the end.
    void Added();
    /// After the drawable at that place was removed, and the last put in its place.
    void Removed(std::uint32_t place);
    /// After the drawable at that place may have moved, or was given another mesh.
    void Moved(std::uint32_t place);

    /// The rigid drawables with a mesh whose world box the ray crosses within that length, as they are now, in the
    /// order in which the ray enters their boxes. The list lasts until the next call.
    std::span<const Crossed> Along(std::span<const Drawable> drawables, const Ray& ray, float length);
    /// From the world into the space of a drawable that Along gave, worked out once for each of its poses.
    const Mat4& ToLocal(const Drawable& drawable, std::uint32_t place);

private:
    /// What a drawable's box was worked out from.
    struct Leaf {
        Bounds Box;
        const MeshRenderer* Renderer = nullptr;
        const engine::Mesh* Mesh = nullptr;
        unsigned PoseVersion = 0;
        bool HasToLocal = false;
        /// Listed in `moved_`.
        bool IsMoved = false;
        Mat4 ToLocal{1};
    };

    /// Parents come before their children. A branch's first child follows it; the other is at `Second`. A twig holds
    /// the leaves `order_[First, End)`.
    struct Node {
        Bounds Box;
        std::uint32_t First = 0;
        std::uint32_t End = 0;
        std::uint32_t Second = 0;
        std::uint32_t Parent = ~0u;
        /// Listed in `stale_`.
        bool IsStale = false;
        bool IsTwig() const { return End > First; }
    };

    void Follow(std::span<const Drawable> drawables);
    /// Whether the leaf's box changed.
    bool Measure(const Drawable& drawable, Leaf& leaf);
    void Build(std::uint32_t first, std::uint32_t end, std::uint32_t parent);
    /// Marks the twig that holds the leaf at that place in `order_`, and the nodes above it, to be fitted again.
    void Unfit(std::uint32_t at);
    void Refit();

    /// In `order_` for a hole, and in `where_` for one looked at on its own, or one left out.
    static constexpr std::uint32_t Hole = ~0u, Loose = ~0u - 1, Outside = ~0u - 2;
    static constexpr std::size_t MostLoose = 32;

    std::vector<Leaf> leaves_;
    /// Places of the drawables in the tree, twig by twig.
    std::vector<std::uint32_t> order_;
    /// For each place, where it is in `order_`, or `Loose` or `Outside`.
    std::vector<std::uint32_t> where_;
    /// For each entry of `order_`, the twig that holds it.
    std::vector<std::uint32_t> twigOf_;
    /// Nodes whose boxes are to be fitted again.
    std::vector<std::uint32_t> stale_;
    /// Places added since the tree was built.
    std::vector<std::uint32_t> loose_;
    std::uint32_t holes_ = 0;
    std::vector<Node> nodes_;
    std::vector<Crossed> crossed_;
    /// Places of the drawables to measure again, each once.
    std::vector<std::uint32_t> moved_;
    bool isShapeStale_ = true;
};

}  // namespace engine
