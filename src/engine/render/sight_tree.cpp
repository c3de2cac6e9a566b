/*
 * Finds the drawables whose boxes a ray crosses, by means of a tree of boxes that is patched after
 * small changes and rebuilt after large ones. A place is an index into the caller's drawables and
 * into the leaves alike, so additions and removals must mirror that list exactly. Changes are
 * mostly noted as they happen and worked into the boxes at the next look, before the ray is
 * followed. Slots of the tree map to places and back, and both directions must agree.
 */
#include "engine/render/sight_tree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

constexpr std::uint32_t LeavesInATwig = 4;

bool operator==(const Bounds& one, const Bounds& other) { return one.Min == other.Min && one.Max == other.Max; }

}  // namespace

// The result is a view of a member that the next call overwrites, so it must be used up before
// looking again.
std::span<const SightTree::Crossed> SightTree::Along(std::span<const Drawable> drawables, const Ray& ray,
                                                     float length) {
    Follow(drawables);
    crossed_.clear();
    const BoxProbe probe(ray);
    const auto consider = [&](std::uint32_t place) {
        // An empty box holds no faces.
        const Bounds& box = leaves_[place].Box;
        if (box.IsEmpty()) return;
        const auto crossing = probe.Crossing(box);
        if (!BoxProbe::Misses(crossing, length)) crossed_.push_back({place, crossing.first});
    };
    // Those added since the last rebuild are in no node and are tested one by one. Skinned ones
    // are never measured, so they are passed over.
    for (const std::uint32_t place : loose_) {
        if (!drawables[place].IsSkinned) consider(place);
    }
    // Each step takes one node and adds at most two, so the stack grows by one per level. Halving
    // a 32-bit count gives far fewer than 64 levels.
    std::array<std::uint32_t, 64> stack;
    std::size_t size = 0;
    if (!nodes_.empty()) stack[size++] = 0;
    while (size > 0) {
        const std::uint32_t at = stack[--size];
        const Node& node = nodes_[at];
        if (node.Box.IsEmpty() || BoxProbe::Misses(probe.Crossing(node.Box), length)) continue;
        if (!node.IsTwig()) {
            stack[size++] = node.Second;
            // The first child directly follows its parent, so only the second needs an index.
            // Pushed last, the first is visited first.
            stack[size++] = at + 1;
            continue;
        }
        for (std::uint32_t i = node.First; i < node.End; ++i) {
            if (order_[i] != Hole) consider(order_[i]);
        }
    }
    // With the nearest entry first, a caller can stop at the first box that begins beyond the face
    // it has found.
    std::ranges::sort(crossed_, {}, &Crossed::Enter);
    return crossed_;
}

const Mat4& SightTree::ToLocal(const Drawable& drawable, std::uint32_t place) {
    Leaf& leaf = leaves_[place];
    // The inverse is worked out on first use and kept until Measure replaces the leaf.
    if (!std::exchange(leaf.HasToLocal, true)) leaf.ToLocal = glm::inverse(drawable.Renderer->Owner().LocalToWorld());
    return leaf.ToLocal;
}

void SightTree::Added() {
    const auto place = std::uint32_t(leaves_.size());
    leaves_.emplace_back();
    where_.push_back(Loose);
    // A stale shape is rebuilt from the whole list, so there is no need to note the newcomer.
    if (isShapeStale_) return;
    loose_.push_back(place);
    isShapeStale_ = loose_.size() > MostLoose;
}

void SightTree::Removed(std::uint32_t place) {
    const auto last = std::uint32_t(leaves_.size() - 1);
    if (!isShapeStale_) {
        // A value below the size of order_ is a slot in the tree; otherwise the place is loose or
        // outside.
        if (where_[place] < order_.size()) {
            // Leaving a hole keeps the other slots and the ranges of the twigs valid. The boxes
            // above may stay too large, which costs time but misses nothing.
            order_[where_[place]] = Hole;
            ++holes_;
        } else if (where_[place] == Loose) {
            std::erase(loose_, place);
        }
        if (leaves_[place].IsMoved) std::erase(moved_, place);
        // The last leaf is about to take this place, so every list that names it has to be changed
        // to the new number.
        if (place != last) {
            if (where_[last] < order_.size()) order_[where_[last]] = place;
            if (where_[last] == Loose) std::ranges::replace(loose_, last, place);
            if (leaves_[last].IsMoved) std::ranges::replace(moved_, last, place);
        }
        // Rebuilds once more than a quarter of the slots are holes: of 100 slots, the 26th hole
        // does it.
        isShapeStale_ = holes_ * 4 > order_.size();
    }
    leaves_[place] = leaves_[last];
    where_[place] = where_[last];
    leaves_.pop_back();
    where_.pop_back();
}

void SightTree::Moved(std::uint32_t place) {
    // The flag keeps a place from being listed twice between looks, however often it moves.
    if (isShapeStale_ || place >= leaves_.size() || std::exchange(leaves_[place].IsMoved, true)) return;
    moved_.push_back(place);
}

void SightTree::Follow(std::span<const Drawable> drawables) {
    if (isShapeStale_) {
        order_.clear();
        for (std::uint32_t place = 0; place < drawables.size(); ++place) {
            leaves_[place].IsMoved = false;
            where_[place] = Outside;
            if (drawables[place].IsSkinned) continue;
            Measure(drawables[place], leaves_[place]);
            order_.push_back(place);
        }
        nodes_.clear();
        twigOf_.resize(order_.size());
        if (!order_.empty()) Build(0, std::uint32_t(order_.size()), ~0u);
        stale_.clear();
        stale_.reserve(nodes_.size());
        // Has to follow Build, which reorders the slots.
        for (std::uint32_t i = 0; i < order_.size(); ++i) where_[order_[i]] = i;
        loose_.clear();
        // Added marks the shape stale on reaching one more than MostLoose and then stops listing,
        // so this room is enough.
        loose_.reserve(MostLoose + 1);
        holes_ = 0;
        crossed_.reserve(order_.size() + MostLoose + 1);
        // Each is listed at most once between looks.
        moved_.reserve(leaves_.size());
    } else {
        // One added since is measured when first looked for, and after that when it moves.
        for (const std::uint32_t place : loose_) {
            // A leaf without a renderer has not been measured yet.
            if (!leaves_[place].Renderer && !drawables[place].IsSkinned) Measure(drawables[place], leaves_[place]);
        }
        for (const std::uint32_t place : moved_) {
            leaves_[place].IsMoved = false;
            if (where_[place] == Outside) continue;
            // A loose leaf is measured as well but has no twig above it to refit.
            if (Measure(drawables[place], leaves_[place]) && where_[place] < order_.size()) Unfit(where_[place]);
        }
        Refit();
    }
    moved_.clear();
    isShapeStale_ = false;
}

// Brings the leaf up to date and tells whether its box changed, which is when the nodes above need
// refitting. Without a mesh the box is empty, but the renderer is still set, so the leaf counts as
// measured.
bool SightTree::Measure(const Drawable& drawable, Leaf& leaf) {
    const MeshRenderer& renderer = *drawable.Renderer;
    const engine::Mesh* mesh = renderer.GetMesh();
    if (!mesh) {
        const bool wasEmpty = leaf.Box.IsEmpty();
        leaf = {.Renderer = &renderer};
        return !wasEmpty;
    }
    const unsigned pose = renderer.Owner().PoseVersion();
    if (leaf.Renderer == &renderer && leaf.Mesh == mesh && leaf.PoseVersion == pose) return false;
    const Bounds box = renderer.WorldBounds();
    const bool hasChanged = !(box == leaf.Box);
    // Replacing the whole leaf also drops the inverse kept for the old pose.
    leaf = {.Box = box, .Renderer = &renderer, .Mesh = mesh, .PoseVersion = pose};
    return hasChanged;
}

void SightTree::Build(std::uint32_t first, std::uint32_t end, std::uint32_t parent) {
    const auto at = std::uint32_t(nodes_.size());
    nodes_.emplace_back();
    // Nodes are reached by index throughout, because the recursion grows the vector and would
    // leave references dangling.
    nodes_[at].Parent = parent;
    Bounds box, middles;
    for (std::uint32_t i = first; i < end; ++i) {
        const Bounds& leaf = leaves_[order_[i]].Box;
        box.Enclose(leaf);
        if (!leaf.IsEmpty()) middles.Enclose(leaf.Center());
    }
    nodes_[at].Box = box;
    if (end - first <= LeavesInATwig) {
        nodes_[at].First = first;
        nodes_[at].End = end;
        for (std::uint32_t i = first; i < end; ++i) twigOf_[i] = at;
        return;
    }
    // Halves by count, so that the tree stays shallow whatever the spread.
    const Vec3 spread = middles.IsEmpty() ? Vec3() : middles.Size();
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    const auto key = [&](std::uint32_t place) {
        const Bounds& leaf = leaves_[place].Box;
        // An empty box has no centre, so it sorts after all the others.
        return leaf.IsEmpty() ? Infinity : leaf.Center()[axis];
    };
    const std::uint32_t middle = first + (end - first) / 2;
    // Only the split matters, not the order within each half. Ten leaves become 5 and 5, and each
    // 5 becomes twigs of 2 and 3.
    std::ranges::nth_element(order_.begin() + first, order_.begin() + middle, order_.begin() + end, {}, key);
    Build(first, middle, at);
    // The second child's index is known only once the whole first half has been built.
    nodes_[at].Second = std::uint32_t(nodes_.size());
    Build(middle, end, at);
}

void SightTree::Unfit(std::uint32_t at) {
    // Stops at a node that is already stale, since everything above it was marked at the same
    // time. Shared ancestors are thus listed once.
    for (std::uint32_t node = twigOf_[at]; node != ~0u && !nodes_[node].IsStale; node = nodes_[node].Parent) {
        nodes_[node].IsStale = true;
        stale_.push_back(node);
    }
}

void SightTree::Refit() {
    // Children come after their parents.
    std::ranges::sort(stale_, std::greater{});
    for (const std::uint32_t at : stale_) {
        Node& node = nodes_[at];
        node.IsStale = false;
        // Starting again from empty lets the box shrink as well as grow.
        node.Box = {};
        if (node.IsTwig()) {
            for (std::uint32_t i = node.First; i < node.End; ++i) {
                if (order_[i] != Hole) node.Box.Enclose(leaves_[order_[i]].Box);
            }
        } else {
            node.Box.Enclose(nodes_[at + 1].Box);
            node.Box.Enclose(nodes_[node.Second].Box);
        }
    }
    stale_.clear();
}

}  // namespace engine
