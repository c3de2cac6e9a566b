#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

/// Characters with their tags taken out and applied.
struct RichText {
    struct Style {
        float Scale = 1;
        std::optional<Color> Tint;
    };

    std::u32string Characters;
    /// One for each character.
    std::vector<Style> Styles;
};

/// Reads UTF-8 with <color=#RRGGBB[AA]> and <size=N%> tags, which nest. Anything else in angle brackets is text.
RichText ParseRichText(std::string_view text);

}  // namespace engine
