#pragma once

#include <string>

#include "engine/scene/math.h"

namespace engine {

/// What is known of a picture without decoding it.
struct Sprite {
    /// As given to LoadSprite.
    std::string Name;
    /// In pixels, as are the borders: those along the left and bottom, and those along the right and top.
    Vec2 Size{};
    Vec2 BorderMin{};
    Vec2 BorderMax{};
    float PixelsPerUnit = 1;

    bool IsSliced() const { return BorderMin + BorderMax != Vec2(0); }
    std::string File() const { return "textures/" + Name + ".png"; }
};

}  // namespace engine
