#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

/// Each has a shader of its own, since a software rasteriser runs every branch of a shader for every pixel.
enum class QuadKind { Plain, Sprite, Glyph };

/// Reorders quads into a few runs of one kind each, such that those which overlap keep their order.
class QuadSorter {
public:
    void Clear();
    /// Takes the next quad, which stays within that box of the view. The view reaches from -1 to 1.
    void Add(QuadKind kind, const Rect& box);

    /// The quads' numbers, in drawing order. A layer may be empty.
    std::span<const std::vector<std::uint32_t>> Layers() const { return layers_; }
    static QuadKind KindOf(std::size_t layer) { return QuadKind(layer % KindCount); }

private:
    static constexpr int KindCount = 3;
    static constexpr int Cells = 128;

    std::vector<std::vector<std::uint32_t>> layers_;
    std::uint32_t count_ = 0;
    /// The highest layer that reaches into each cell of the view.
    std::array<std::array<int, Cells>, Cells> heights_{};
};

}  // namespace engine
