/*
 * Packs sprites and glyphs into two textures, adding each at its first lookup. Both atlases share
 * the shelf packing of Atlas: Find returns a known cell, or reserves a place, uploads the pixels
 * and remembers where they went. When no place is left, Find returns null for new entries while
 * the old ones stay usable, until Clear forgets cells and shelves together. The calls need a
 * current OpenGL context.
 */
#include "engine/ui/atlas.h"

#include <glm/ext/vector_uint4.hpp>
#include <glm/ext/vector_uint4_sized.hpp>
#include <utility>

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

// Full size, a half, a quarter and an eighth.
constexpr int SpriteLevels = 4;
/// A texel of the smallest level. Cells begin and end on it and repeat their edges that far, so that none bleeds.
constexpr int Gutter = 1 << (SpriteLevels - 1);

/// Premultiplied, from the top row down.
struct Pixmap {
    glm::ivec2 Size{1, 1};
    // By default a single white pixel, which SpriteAtlas uses for a null sprite.
    std::vector<glm::u8vec4> Pixels{glm::u8vec4(255)};

    // Positions outside repeat the nearest edge pixel. The wider type leaves room for sums and
    // products of bytes.
    glm::uvec4 At(int x, int y) const {
        return Pixels[std::clamp(y, 0, Size.y - 1) * Size.x + std::clamp(x, 0, Size.x - 1)];
    }

    template <class Source>
    static Pixmap From(glm::ivec2 size, Source pixelAt) {
        Pixmap picture{size, std::vector<glm::u8vec4>(size.x * size.y)};
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) picture.Pixels[y * size.x + x] = pixelAt(x, y);
        }
        return picture;
    }
};

Pixmap Decode(const Sprite& sprite) {
    const Picture file = ReadPicture(sprite.File());
    return Pixmap::From({file.Width, file.Height}, [&](int x, int y) {
        const std::uint8_t* pixel = &file.Pixels[4 * (y * file.Width + x)];
        // The 127 makes the division round to nearest. A colour of 200 at alpha 128 becomes 100;
        // the alpha, multiplied by 255, comes out unchanged.
        return (glm::uvec4(pixel[0], pixel[1], pixel[2], 255) * unsigned(pixel[3]) + 127u) / 255u;
    });
}

// Averages blocks of two by two pixels; the 2 rounds. As colours are premultiplied, transparent
// pixels do not tint the result.
Pixmap Halved(const Pixmap& picture) {
    return Pixmap::From(picture.Size / 2, [&](int x, int y) {
        const auto pairAt = [&](int row) { return picture.At(2 * x, row) + picture.At(2 * x + 1, row); };
        return (pairAt(2 * y) + pairAt(2 * y + 1) + 2u) / 4u;
    });
}

// Whether all pixels within the borders are opaque white. Rows run down while borders count from
// the bottom, so the upper border, BorderMax.y, comes off first. An empty middle counts as plain.
bool HasPlainMiddle(const Sprite& sprite, const Pixmap& picture) {
    for (int y = int(sprite.BorderMax.y); y < picture.Size.y - int(sprite.BorderMin.y); ++y) {
        for (int x = int(sprite.BorderMin.x); x < picture.Size.x - int(sprite.BorderMax.x); ++x) {
            if (picture.At(x, y) != glm::uvec4(255)) return false;
        }
    }
    return true;
}

// Min is the lower left corner, which in rows from the top has the larger y.
Rect TexelsOf(Vec2 topLeft, Vec2 size) { return {topLeft + Vec2(0, size.y), topLeft + Vec2(size.x, 0)}; }

}  // namespace

Atlas::Atlas(glm::ivec2 size, GLenum format, int levels) : size_(size) {
    glGenTextures(1, &texture_);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    // A mipmap filter is set just for textures that have smaller levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Atlas::~Atlas() { glDeleteTextures(1, &texture_); }

void Atlas::Bind() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

// Places pieces side by side on shelves. Heights are rounded up to the gutter, so that each shelf
// starts on a texel of the smallest level. A shelf serves if it is at most a quarter taller than
// needed: a height of 40 accepts shelves up to 50.
std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + Gutter - 1) / Gutter * Gutter;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& each) {
        return each.Height >= height && each.Height <= height * 5 / 4 && each.Used + size.x <= size_.x;
    });
    if (shelf == shelves_.end()) {
        const int top = shelves_.empty() ? 0 : shelves_.back().Top + shelves_.back().Height;
        if (top + height > size_.y || size.x > size_.x) {
            // Stays set until ReleaseAll, even if a smaller piece would still fit.
            isFull_ = true;
            return {};
        }
        shelf = shelves_.insert(shelf, {top, height, 0});
    }
    // Returns the old end of the shelf and moves it past the new piece.
    return glm::ivec2(std::exchange(shelf->Used, shelf->Used + size.x), shelf->Top);
}

void Atlas::ReleaseAll() {
    shelves_.clear();
    isFull_ = false;
}

SpriteAtlas::SpriteAtlas() : Atlas({2048, 2048}, GL_RGBA8, SpriteLevels) {}

const SpriteAtlas::Cell* SpriteAtlas::Find(const Sprite* sprite) {
    if (const auto found = cells_.find(sprite); found != cells_.end()) return &found->second;

    const glm::ivec2 size = sprite ? glm::ivec2(sprite->Size) : glm::ivec2(1);
    // The sprite with a gutter on both sides, rounded up to whole gutters: 50 becomes 72.
    const glm::ivec2 padded = (size + 3 * Gutter - 1) / Gutter * Gutter;
    const auto corner = Reserve(padded);
    if (!corner) return nullptr;

    const Pixmap picture = sprite ? Decode(*sprite) : Pixmap();
    // Reads from before and beyond the picture, which fills the gutter with its edge pixels.
    Pixmap cell = Pixmap::From(padded, [&](int x, int y) { return picture.At(x - Gutter, y - Gutter); });
    Bind();
    for (int level = 0; level < SpriteLevels; ++level, cell = Halved(cell)) {
        // The corner and the padded size are multiples of 8, so these shifts and halvings lose
        // nothing.
        glTexSubImage2D(GL_TEXTURE_2D, level, corner->x >> level, corner->y >> level, cell.Size.x, cell.Size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, cell.Pixels.data());
    }
    return &(cells_[sprite] = {TexelsOf(*corner + Gutter, size), !sprite || HasPlainMiddle(*sprite, picture)});
}

void SpriteAtlas::Clear() {
    // A cell kept after ReleaseAll would show whatever is uploaded in its place later.
    cells_.clear();
    ReleaseAll();
}

GlyphAtlas::GlyphAtlas() : Atlas({2048, 1536}, GL_R8, 1) {}

const GlyphAtlas::Cell* GlyphAtlas::Find(Font& font, unsigned glyph) {
    if (const auto found = cells_.find({&font, glyph}); found != cells_.end()) return &found->second;
    // Checked before rendering, so that a full atlas does not render the same glyph in vain at
    // each lookup.
    if (IsFull()) return nullptr;

    const GlyphField field = font.Render(glyph);
    // A glyph without ink is remembered as an empty cell, which is not null, and so is rendered
    // once.
    if (field.Texels.empty()) return &cells_[{&font, glyph}];
    const auto corner = Reserve({field.Width, field.Height});
    if (!corner) return nullptr;

    Bind();
    // Rows are packed one byte to a texel. The default alignment of 4 would read a row of 30 as
    // 32.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, field.Width, field.Height, GL_RED, GL_UNSIGNED_BYTE,
                    field.Texels.data());
    // The outermost texels are left out, since filtering mixes them with the next glyph's.
    const float inset = 1.0f / GlyphField::TexelsPerEm;
    // One texel less on each side, matching the 1/48 em taken off the box, so that the glyph keeps
    // its scale.
    const Rect texels = TexelsOf(*corner + 1, Vec2(field.Width, field.Height) - 2.0f);
    return &(cells_[{&font, glyph}] = {{field.Box.Min + inset, field.Box.Max - inset}, texels});
}

void GlyphAtlas::Clear() {
    cells_.clear();
    ReleaseAll();
}

}  // namespace engine
