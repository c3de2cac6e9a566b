#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <span>
#include <vector>

#include "engine/ui/atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/walk.h"

namespace engine {

/// Turns canvases into quads and draws them all at once. It needs a GL context from its birth on.
class CanvasPainter {
public:
    /// The button under the mouse, which is drawn a little lighter.
    Ref<Control> Hovered;

    CanvasPainter();

    void DrawWorld(std::span<const Canvas* const> roots, const Camera& camera, GLuint depthTexture);
    void DrawScreen(std::span<const Canvas* const> roots);

private:
    struct Vertex {
        Vec4 Position;
        Vec2 Texel;
        glm::u8vec4 Color;
        /// Where a glyph's field is cut; 0 for a sprite.
        float Edge;
    };

    struct Sheet {
        const Canvas* Root;
        Mat4 ToClip;
        float PixelsPerUnit;
    };

    /// Where, and how, the quads of one object go.
    struct Brush {
        const Sheet& On;
        Placement Place;
        Rect Clip;
        Color Shade;
    };

    void Draw();
    void Submit();
    void AddSheets();
    void AddObject(const Sheet& sheet, const Object& object, const Placement& placement, const Inherited& inherited);
    void AddImage(const Brush& brush, const Image& image);
    void AddSliced(const Brush& brush, const Sprite& sprite, const Rect& area, const SpriteAtlas::Cell& cell,
                   Color color, float end);
    void AddLabel(const Brush& brush, const Label& label);
    void AddScrollBar(const Brush& brush, const ScrollView& scroll);
    /// What lies to the right of `end` is left out.
    void AddQuad(const Brush& brush, const Rect& area, const Rect& texels, Color color, float edge,
                 float end = Infinity);
    void AddPatch(const Brush& brush, const Rect& area, const Rect& texels, Color color, float end, bool isPlain);

    SpriteAtlas sprites_;
    GlyphAtlas glyphs_;
    gl::Buffers buffers_;
    std::size_t indexedQuads_ = 0;
    /// Set while the shader itself must hide what is behind the world.
    bool readsDepth_ = false;
    std::vector<Sheet> sheets_;
    std::vector<Vertex> vertices_;
    /// Large quads of one colour. Each is worth a draw call of its own, to spare its pixels the textures.
    std::vector<std::size_t> plainQuads_;
};

}  // namespace engine
