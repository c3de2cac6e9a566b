#pragma once

#include <glm/ext/vector_int2.hpp>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl.h"

namespace engine {

class Font;
struct Sprite;

/// A texture that is filled as pictures are first asked for, in shelves of like height.
class Atlas {
public:
    Atlas(const Atlas&) = delete;

    Vec2 Size() const { return size_; }
    void Bind() const;
    /// Whether something has found no room since it was last emptied.
    bool IsFull() const { return isFull_; }

protected:
    Atlas(glm::ivec2 size, GLenum format, int levels);
    ~Atlas();

    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    void ReleaseAll();

private:
    struct Shelf {
        int Top, Height, Used;
    };

    glm::ivec2 size_;
    GLuint texture_ = 0;
    std::vector<Shelf> shelves_;
    bool isFull_ = false;
};

/// Texel rectangles have Min at the picture's bottom left corner, which lies at the greater Y.
class SpriteAtlas : public Atlas {
public:
    struct Cell {
        Rect Texels;
        /// Whether all that lies within its borders is solid white.
        bool HasPlainMiddle;
    };

    SpriteAtlas();

    /// Plain white for no sprite. Null when there is no room.
    const Cell* Find(const Sprite* sprite);
    void Clear();

private:
    std::unordered_map<const Sprite*, Cell> cells_;
};

class GlyphAtlas : public Atlas {
public:
    struct Cell {
        /// Around the pen, in ems.
        Rect Box;
        Rect Texels;
    };

    GlyphAtlas();

    /// Null when there is no room.
    const Cell* Find(Font& font, unsigned glyph);
    void Clear();

private:
    std::map<std::pair<const Font*, unsigned>, Cell> cells_;
};

}  // namespace engine
