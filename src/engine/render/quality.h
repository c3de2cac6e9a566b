#pragma once

#include <string_view>

#include "engine/render/graphics.h"

namespace engine {

/// What one quality level spends.
struct Quality {
    enum class Highlights { None, PerVertex, PerPixel };

    std::string_view Name;
    /// The world's resolution over the screen's. The interface always has the screen's.
    float Resolution;
    bool SmoothsEdges;
    Highlights Gloss;
    /// A software rasteriser's threads colour one portion while the next is set up. Each costs them a fresh start,
    /// which pays less the more pixels there are to keep them busy.
    std::size_t TrianglesPerPortion;
};

inline constexpr Quality QualityLevels[graphics::QualityLevelCount] = {
    {"Best performance", 0.5f, false, Quality::Highlights::None, 3000},
    {"Balanced", 1, false, Quality::Highlights::PerVertex, 8000},
    {"Best quality", 1, true, Quality::Highlights::PerPixel, 8000},
};

}  // namespace engine
