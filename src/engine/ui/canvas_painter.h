#pragma once

#include <span>
#include <vector>

#include "engine/ui/atlas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/quad_sorter.h"
#include "engine/ui/walk.h"

namespace engine {

/// Turns canvases into quads and draws them in a few calls. It needs a GL context from its birth on.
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
        std::array<std::uint8_t, 4> Color;
        /// Where a glyph's field is cut.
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

    /// With `depthView`, the shader itself hides what is behind the world, whose depth texture covers those pixels.
    void Draw(std::optional<Rect> depthView);
    void Submit(std::optional<Rect> depthView);
    void UseShader(QuadKind kind, std::optional<Rect> depthView);
    void AddSheets();
    void AddObject(const Sheet& sheet, const Object& object, const Placement& placement, const Inherited& inherited);
    void AddImage(const Brush& brush, const Image& image);
    void AddSliced(const Brush& brush, const Sprite& sprite, const Rect& area, const SpriteAtlas::Cell& cell,
                   Color color, float end);
    void AddLabel(const Brush& brush, const Label& label);
    void AddScrollBar(const Brush& brush, const ScrollView& scroll);
    /// What lies to the right of `end` is left out.
    void AddQuad(const Brush& brush, QuadKind kind, const Rect& area, const Rect& texels, Color color, float edge,
                 float end = Infinity);

    SpriteAtlas sprites_;
    GlyphAtlas glyphs_;
    gl::Buffers buffers_;
    std::vector<Sheet> sheets_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    QuadSorter sorter_;
};

}  // namespace engine
