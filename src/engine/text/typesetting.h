#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

class Font;

/// In canvas units: ten pixels on a phone's screen.
inline constexpr float LeastReadableSize = 18;

struct TextFormat {
    /// An extent of 0 sets no limit.
    Vec2 Room{};
    float FontSize = 32;
    Vec2 Alignment{0.5f};
    bool Wraps = true;

    bool operator==(const TextFormat&) const = default;
};

/// Text set in a rectangle, measured from that rectangle's centre.
struct TextBlock {
    struct Glyph {
        engine::Font* Font;
        unsigned Id;
        Vec2 Pen;
        float Size;
        /// From a colour tag.
        std::optional<Color> Tint;
    };

    std::vector<Glyph> Glyphs;
    float FontSize = 0;
    int LineCount = 0;
};

/// Shapes UTF-8 text with <color> and <size> tags, breaks it between words, and shrinks it until it fits.
TextBlock Typeset(std::string_view text, const TextFormat& format);

/// Whether the fonts have every character of the text.
bool HasGlyphs(std::string_view text);

}  // namespace engine
