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
};

inline constexpr Quality QualityLevels[graphics::QualityLevelCount] = {
    {"Best performance", 0.5f, false, Quality::Highlights::None},
    {"Balanced", 1, false, Quality::Highlights::PerVertex},
    {"Best quality", 1, true, Quality::Highlights::PerPixel},
};

}  // namespace engine
