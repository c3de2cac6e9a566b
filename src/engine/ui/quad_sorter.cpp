/*
 * Gives each quad the lowest layer of its kind that is not below any layer already in the cells
 * its box touches.
 */
#include "engine/ui/quad_sorter.h"

#include <glm/ext/vector_int2.hpp>

namespace engine {

void QuadSorter::Clear() {
    for (auto& layer : layers_) layer.clear();
    count_ = 0;
    heights_ = {};
}

void QuadSorter::Add(QuadKind kind, const Rect& box) {
    const auto cellAt = [](Vec2 point) {
        return glm::ivec2(glm::clamp((point + 1.0f) * (Cells / 2.0f), 0.0f, Cells - 1.0f));
    };
    const glm::ivec2 low = cellAt(box.Min), high = cellAt(box.Max);
    const auto forEachCell = [&](auto visit) {
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) visit(heights_[y][x]);
        }
    };

    int layer = 0;
    // Over a glyph on layer 2, a plain quad goes to layer 3 and another glyph stays on 2, where
    // its later number keeps it on top.
    forEachCell([&](int height) { layer = std::max(layer, height); });
    while (KindOf(layer) != kind) ++layer;
    forEachCell([&](int& height) { height = layer; });
    if (layer >= std::ssize(layers_)) layers_.resize(layer + 1);
    layers_[layer].push_back(count_++);
}

}  // namespace engine
