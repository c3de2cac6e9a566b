/*
 * Finds installed bold faces with fontconfig, shapes text with HarfBuzz and turns FreeType's glyph
 * bitmaps into distance fields. The fonts live on one shelf that is built at first use, and
 * Font::For picks among them by asking each in turn whether it has the character. That question
 * opens a font's file the first time. Shape and Render use the opened face unchecked, so they need
 * a font for which Has has already returned true.
 */
#include "engine/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <array>
#include <memory>

#include "engine/platform/log.h"
#include "engine/storage/assets.h"
#include "engine/text/distance_field.h"
#include "engine/text/localization.h"

namespace engine {
namespace {

/// Outlines are rasterised this many times finer than their fields.
constexpr int Oversampling = 3;

// Ties a C library's release function to a unique_ptr, which does not call it for null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* resource) { Release(resource); })>;

/// The libraries come first, so that they outlast the fonts.
struct FontShelf {
    Owned<FcConfig, FcConfigDestroy> Installed{FcInitLoadConfigAndFonts()};
    Owned<FT_LibraryRec_, FT_Done_FreeType> Rasteriser;
    std::array<Font, 4> Alphabets{Font("Quicksand"), Font("Noto Sans Devanagari"), Font("Noto Sans"),
                                  Font("Noto Sans Symbols")};
    Font Chinese{"Noto Sans CJK SC"}, Japanese{"Noto Sans CJK JP"}, Korean{"Noto Sans CJK KR"};

    // The fonts hold just their names at this point. Opening one here would call Shelf() while the
    // shelf is still being built.
    FontShelf() {
        FT_Library library = nullptr;
        if (!Installed || FT_Init_FreeType(&library)) throw LoadError("The system's fonts cannot be read");
        Rasteriser.reset(library);
    }

    // Chinese also serves the languages that are neither Japanese nor Korean. The choice is made
    // anew at each call, so it follows a change of language.
    Font& Ideographs() {
        const std::string& language = localization::Language();
        return language == "Japanese" ? Japanese : language == "Korean" ? Korean : Chinese;
    }
};

FontShelf& Shelf() {
    static FontShelf shelf;
    return shelf;
}

struct FontFile {
    std::string Path;
    int Index = 0;
};

// FcFontList lists fonts that match the pattern and substitutes none, so a family that is not
// installed gives nothing. Of several matches the first is taken.
std::optional<FontFile> FindBoldFace(const std::string& family) {
    const Owned<FcPattern, FcPatternDestroy> wanted(FcPatternBuild(
        nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_STYLE, FcTypeString, "Bold", static_cast<char*>(nullptr)));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(Shelf().Installed.get(), wanted.get(), fields.get()));
    FcChar8* path = nullptr;
    int index = 0;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch)
        return {};
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    // The path belongs to the font set, which is freed on return, so it is copied here. The index
    // picks a face within a collection file.
    return FontFile{reinterpret_cast<const char*>(path), index};
}

}  // namespace

// The order of the alphabets is their priority: a character that two of them have comes from the
// earlier one. The pointer stays good, since the shelf is static, and callers may compare it to
// tell fonts apart.
Font* Font::For(char32_t character) {
    for (Font& font : Shelf().Alphabets) {
        if (font.Has(character)) return &font;
    }
    Font& ideographs = Shelf().Ideographs();
    return ideographs.Has(character) ? &ideographs : nullptr;
}

Font& Font::Main() {
    Font* font = For('a');
    if (!font) throw LoadError("None of the interface's fonts is installed");
    return *font;
}

Font::~Font() {
    hb_font_destroy(shaper_);
    if (face_) FT_Done_Face(face_);
}

// The flag is set before anything can fail, so a font that is not installed is searched for and
// logged once. Its face_ then stays null and Has answers false.
void Font::Open() {
    wasOpened_ = true;
    const auto file = FindBoldFace(family_);
    if (!file || FT_New_Face(Shelf().Rasteriser.get(), file->Path.c_str(), file->Index, &face_)) {
        return log::Warning("The font {} Bold is not installed", family_);
    }
    // A width of 0 means the same as the height: 48 * 3 = 144 pixels to the em.
    FT_Set_Pixel_Sizes(face_, 0, GlyphField::TexelsPerEm * Oversampling);
    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file->Path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), unsigned(file->Index)));
    // The font keeps its own references to the face and its bytes, so the local owners may let go.
    // Its scale starts as the face's units per em, on which Shape relies.
    shaper_ = hb_font_create(tables.get());
}

bool Font::Has(char32_t character) {
    if (!wasOpened_) Open();
    return face_ && FT_Get_Char_Index(face_, character) != 0;
}

std::vector<Font::Glyph> Font::Shape(std::span<const char32_t> text, std::size_t begin, std::size_t end) {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // The whole text is passed along with the range, so that the shaper sees the neighbours of the
    // run and numbers clusters from the start of the text, not of the run.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()),
                        unsigned(begin), int(end - begin));
    // Left to itself it would take the language from the process's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in the script and direction from the characters; the language set above is kept.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper_, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = face_->units_per_EM;
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, Vec2(places[i].x_offset, places[i].y_offset) / em,
                          float(places[i].x_advance) / em});
    }
    return glyphs;
}

// A glyph that fails to load or has no ink, such as a space, gives a field without texels. Hinting
// is off so that outlines are not bent to this one size.
GlyphField Font::Render(unsigned glyph) {
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return {};

    // 8 * 3 = 24 pixels on each side, room for the field to fall to 0 outside the outline.
    constexpr int margin = GlyphField::Reach * Oversampling;
    GlyphField field;
    // Rounded up to whole texels: a bitmap 100 pixels wide needs 148 with its margins and gets 50
    // texels, or 150 pixels.
    field.Width = (int(bitmap.width) + 2 * margin + Oversampling - 1) / Oversampling;
    field.Height = (int(bitmap.rows) + 2 * margin + Oversampling - 1) / Oversampling;
    const Vec2 topLeft = Vec2(face_->glyph->bitmap_left - margin, face_->glyph->bitmap_top + margin) /
                         float(GlyphField::TexelsPerEm * Oversampling);
    // Taken from the rounded field and not from the bitmap, so that the box covers the texels
    // exactly.
    const Vec2 size = Vec2(field.Width, field.Height) / float(GlyphField::TexelsPerEm);
    field.Box = {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}};

    const int width = field.Width * Oversampling;
    // Starts as zeros, so the margins count as outside the shape.
    std::vector<std::uint8_t> coverage(width * field.Height * Oversampling);
    for (int row = 0; row < int(bitmap.rows); ++row) {
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, &coverage[(row + margin) * width + margin]);
    }
    field.Texels = DistanceField(coverage, width, Oversampling, GlyphField::Reach);
    return field;
}

}  // namespace engine
