#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/math.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

/// A glyph as a field of distances to its outline: 128 on it, 255 far inside, 0 far outside. Rows run from the top.
struct GlyphField {
    static constexpr int TexelsPerEm = 48;
    /// How far from the outline the field reaches, in texels.
    static constexpr int Reach = 8;

    int Width = 0;
    int Height = 0;
    /// Around the pen, in ems.
    Rect Box;
    std::vector<std::uint8_t> Texels;
};

/// The bold face of one of the system's font families. Its file is mapped at first use.
class Font {
public:
    /// Measures are in ems.
    struct Glyph {
        unsigned Id;
        /// The index of the first character that it stands for.
        unsigned Character;
        Vec2 Offset;
        float Advance;
    };

    /// The first of the interface's fonts that has the character, or null. Ideographs follow the current language.
    static Font* For(char32_t character);
    static Font& Main();

    explicit Font(std::string family) : family_(std::move(family)) {}
    Font(const Font&) = delete;
    ~Font();

    bool Has(char32_t character);
    /// Shapes text[begin, end), which is of one script.
    std::vector<Glyph> Shape(std::span<const char32_t> text, std::size_t begin, std::size_t end);
    GlyphField Render(unsigned glyph);

private:
    void Open();

    std::string family_;
    bool wasOpened_ = false;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
};

}  // namespace engine
