/*
 * Turns canvases into quads and draws them with one call for each layer that holds any. DrawWorld
 * and DrawScreen fill sheets_ and set the depth state, then Draw has AddSheets walk each canvas.
 * Images, labels and scroll bars all end in AddQuad, which clips, writes four vertices in clip
 * space and gives the sorter their bounds. Submit then uploads the lot and draws the layers in
 * order. Sheets, vertices and sorter are shared by both entry points and refilled each time, so
 * nothing carries over except the atlases.
 */
#include "engine/ui/canvas_painter.h"

#include <glm/common.hpp>
#include <utility>

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/lanes.h"
#include "engine/text/font.h"
#include "engine/text/typesetting.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

// The field changes by 0.5 over Reach texels, so this is its change over one.
constexpr float FieldPerTexel = 0.5f / GlyphField::Reach;
constexpr float GlyphEdge = 0.5f;
constexpr float RimWidthInEms = 0.095f;
// The rim's width is turned from ems to texels, then to a drop in the field. A lower cut gives a
// fatter letter; the width in texels must stay below Reach, or the cut would fall to 0.
constexpr float RimEdge = GlyphEdge - RimWidthInEms * GlyphField::TexelsPerEm * FieldPerTexel;
constexpr float LeastPlainPixels = 4000;

constexpr Color HeldShade{0.84f, 0.84f, 0.84f, 1};
constexpr Color HoveredShade{1.1f, 1.1f, 1.1f, 1};
constexpr float HeldDip = 2;

/// A little beyond its rectangle counts too, for what hangs over the edge.
bool IsInView(const Mat4& toClip, Vec2 size) {
    // Each bit stands for one side of the view, or for lying behind the eye, and survives only if
    // all four corners are outside in that same way. A canvas that merely straddles a side is
    // therefore kept.
    unsigned outside = ~0u;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        // Half the size would reach the edge; 0.75 goes half as far again.
        const Vec4 p = toClip * Vec4(corner * size * 0.75f, 0, 1);
        outside &= (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.w <= 0) << 4;
    }
    return outside == 0;
}

// The length of the up axis brings in the object's own scale on top of the sheet's.
float PixelsPerUnit(const auto& brush) { return glm::length(brush.Place.Axes[1]) * brush.On.PixelsPerUnit; }

/// A small patch of plain colour is not worth a draw call of its own.
QuadKind KindOfPatch(bool isPlain, Vec2 pixels) {
    // An 80 x 50 patch has 4000 pixels and just counts as Plain; a smaller one stays Sprite and
    // can share a layer with its neighbours.
    return isPlain && pixels.x * pixels.y >= LeastPlainPixels ? QuadKind::Plain : QuadKind::Sprite;
}

}  // namespace

// The list must match Vertex field by field in type and count, since the buffers know the layout
// only from here.
CanvasPainter::CanvasPainter()
    : buffers_(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, Position)},
                                {2, GL_FLOAT, offsetof(Vertex, Texel)},
                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Color)},
                                {1, GL_FLOAT, offsetof(Vertex, Edge)}}) {}

void CanvasPainter::DrawWorld(std::span<const Canvas* const> roots, const Camera& camera, GLuint depthTexture) {
    const Mat4 viewProjection = camera.ViewProjection();
    const Vec3 eye = camera.Owner().Position();
    // Pixels covered by one metre at a distance of one metre: 360 for a screen 720 high and a
    // field of view of 90 degrees, as tan 45 is 1. Dividing by a sheet's w below brings it to that
    // sheet's distance.
    const float pixelsPerMetre = application::ScreenSize().y / (2 * std::tan(glm::radians(camera.FieldOfView) / 2));
    sheets_.clear();
    for (const Canvas* root : roots) {
        const Mat4 toWorld = CanvasToWorld(*root), toClip = viewProjection * toWorld;
        // A canvas is read along its +Z, so it is skipped when the eye is on the other side and
        // would see it mirrored.
        const bool isFacing = glm::dot(Vec3(toWorld[3]) - eye, Vec3(toWorld[2])) > 0;
        if (!isFacing || !IsInView(toClip, root->Owner().Require<RectTransform>().SizeDelta)) continue;
        sheets_.push_back(
            {root, toClip, glm::length(toWorld[1]) * pixelsPerMetre / std::max(toClip[3].w, camera.Near)});
    }
    // Blended quads write no depth, so the farthest sheet has to be drawn first. The w of a
    // sheet's centre serves as its distance.
    std::ranges::sort(sheets_, std::greater(), [](const Sheet& sheet) { return sheet.ToClip[3].w; });

    if (depthTexture) {
        // Unit 1 is the one that UseShader names for "depth". The shader does the hiding here, so
        // the fixed depth test is switched off.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, depthTexture);
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
    }
    glDepthFunc(GL_LEQUAL);
    // Seen aslant, a canvas must not sink into the board just behind it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-2, -2);
    Draw(depthTexture ? std::optional(camera.PixelRect()) : std::nullopt);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void CanvasPainter::DrawScreen(std::span<const Canvas* const> roots) {
    const Vec2 screen = application::ScreenSize();
    // Canvas units are measured from the screen's centre. On a screen 1280 wide at scale 1, x =
    // 640 becomes 640 * 2 / 1280 = 1, the right edge.
    const Mat4 toClip = Compose({}, NoRotation, Vec3(2 * ScreenScale() / screen, 1));
    sheets_.clear();
    // The order of the roots is kept, so later ones count as lying above earlier ones.
    for (const Canvas* root : roots) sheets_.push_back({root, toClip, ScreenScale()});

    glViewport(0, 0, int(screen.x), int(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    Draw({});
}

void CanvasPainter::Draw(std::optional<Rect> depthView) {
    AddSheets();
    // An atlas that ran out of room is emptied and everything is added again, because quads
    // already written point at texels that are now gone. This happens once per draw: what still
    // finds no room is left out.
    if (sprites_.IsFull() || glyphs_.IsFull()) {
        if (sprites_.IsFull()) sprites_.Clear();
        if (glyphs_.IsFull()) glyphs_.Clear();
        AddSheets();
    }
    if (!vertices_.empty()) Submit(depthView);
}

void CanvasPainter::Submit(std::optional<Rect> depthView) {
    indices_.clear();
    for (const auto& layer : sorter_.Layers()) {
        for (const std::uint32_t quad : layer) {
            // The corners come in the order AddQuad writes them, and two of them are shared by
            // both triangles. Quad 2 gives 8, 9, 10, 10, 9, 11.
            for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(4 * quad + corner);
        }
    }
    buffers_.SetVertices(vertices_.data(), vertices_.size() * sizeof(Vertex));
    buffers_.SetIndices(indices_.data(), indices_.size());

    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // This blending expects the source colour to be multiplied by its alpha already.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (std::size_t layer = 0, first = 0; layer < sorter_.Layers().size(); ++layer) {
        const std::size_t count = 6 * sorter_.Layers()[layer].size();
        // An empty layer took no indices, so skipping it leaves `first` right for the next one.
        if (count == 0) continue;
        UseShader(QuadSorter::KindOf(layer), depthView);
        gl::DrawIndexed(std::exchange(first, first + count), count);
    }
    glDisable(GL_BLEND);
    // Clearing the depth buffer obeys this mask too, so it must not stay off.
    glDepthMask(GL_TRUE);
}

void CanvasPainter::UseShader(QuadKind kind, std::optional<Rect> depthView) {
    // Rows follow the order of QuadKind, and the second column is for drawing with a depth
    // texture.
    constexpr std::string_view Macros[][2] = {
        {"", "READS_DEPTH"}, {"SPRITE", "SPRITE READS_DEPTH"}, {"GLYPH", "GLYPH READS_DEPTH"}};
    const GLuint program = gl::Program("interface", Macros[int(kind)][depthView.has_value()]);
    const Atlas& atlas = kind == QuadKind::Glyph ? static_cast<const Atlas&>(glyphs_) : sprites_;
    glUseProgram(program);
    atlas.Bind();
    gl::Set(program, "texelSize", 1.0f / atlas.Size());
    gl::Set(program, "fieldPerTexel", FieldPerTexel);
    if (!depthView) return;
    gl::Set(program, "depth", 1);
    gl::Set(program, "viewport", Vec4(depthView->Min, 1.0f / depthView->Size()));
}

void CanvasPainter::AddSheets() {
    // Vertices and sorter must be emptied together: the sorter's quad number n means the four
    // vertices from 4 * n on.
    vertices_.clear();
    sorter_.Clear();
    for (const Sheet& sheet : sheets_) {
        Walk(*sheet.Root, [&](const Object& object, const Placement& placement, const Inherited& inherited) {
            if (inherited.Alpha < LeastVisibleAlpha) return false;
            AddObject(sheet, object, placement, inherited);
            return true;
        });
    }
}

void CanvasPainter::AddObject(const Sheet& sheet, const Object& object, const Placement& placement,
                              const Inherited& inherited) {
    const Rect extent = placement.Extent();
    // Only height is tested, which drops the rows scrolled out of a list before their components
    // are looked at. AddQuad clips the sides.
    if (extent.Max.y < inherited.Clip.Min.y || extent.Min.y > inherited.Clip.Max.y) return;

    Brush brush{sheet, placement, inherited.Clip, color::White};
    // Everything that has the held button as its control darkens and sinks with it, while hovering
    // lightens only the button's own object. The dip moves the brush's copy of the placement, so
    // layout is untouched.
    if (const auto* button = dynamic_cast<const Button*>(inherited.Control); button && button->IsHeld()) {
        brush.Shade = HeldShade;
        brush.Place.Center -= placement.Axes[1] * HeldDip;
    } else if (button && button == Hovered.Get() && &button->Owner() == &object) {
        brush.Shade = HoveredShade;
    }
    brush.Shade.a = inherited.Alpha;

    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            AddImage(brush, *image);
        } else if (const auto* label = dynamic_cast<const Label*>(component.get())) {
            // Components draw in the order they sit on the object.
            AddLabel(brush, *label);
        } else if (component.get() == inherited.Scroll) {
            AddScrollBar(brush, *inherited.Scroll);
        }
    }
}

void CanvasPainter::AddImage(const Brush& brush, const Image& image) {
    // Asking DrawsNothing first keeps unseen images from taking atlas room. It also rules out
    // PreservesAspect without a sprite, which the division below relies on.
    const auto* cell = DrawsNothing(image, PixelsPerUnit(brush)) ? nullptr : sprites_.Find(image.Sprite);
    if (!cell) return;

    Vec2 size = brush.Place.Size;
    if (image.PreservesAspect) {
        const Vec2 ratio = size / image.Sprite->Size;
        // The smaller ratio fits both ways: a 50 x 50 sprite in 200 x 100 has ratios 4 and 2, and
        // becomes 100 x 100.
        size = image.Sprite->Size * std::min(ratio.x, ratio.y);
    }
    Rect area{size * -0.5f, size * 0.5f};
    const float end = Lerp(area.Min.x, area.Max.x, image.FillAmount);
    if (!image.Sprite || !image.Sprite->IsSliced()) {
        const QuadKind kind = KindOfPatch(cell->HasPlainMiddle, size * brush.On.PixelsPerUnit);
        return AddQuad(brush, kind, area, cell->Texels, image.Color, 0, end);
    }

    // A sliced bar keeps its rounded end as it fills.
    area.Max.x = std::max(end, area.Min.x + std::min(size.x, size.y));
    // For a 200 x 20 bar filled to 0.05, the area stops at x = -80, a square, while `end` cuts it
    // at -90. The rounded corners are thus cut off rather than squeezed.
    AddSliced(brush, *image.Sprite, area, *cell, image.Color, end);
}

void CanvasPainter::AddSliced(const Brush& brush, const Sprite& sprite, const Rect& area, const SpriteAtlas::Cell& cell,
                              Color color, float end) {
    const Vec2 room = area.Size() / glm::max(sprite.BorderMin + sprite.BorderMax, 1.0f);
    // Borders shrink when the area cannot hold them. Two borders of 20 pixels in a width of 30
    // give 0.75 units per pixel, so each takes 15 and the middle vanishes.
    const float unitsPerPixel = std::min({1 / sprite.PixelsPerUnit, room.x, room.y});
    const Vec2 inner[]{area.Min + sprite.BorderMin * unitsPerPixel, area.Max - sprite.BorderMax * unitsPerPixel};
    const Vec2 points[]{area.Min, inner[0], inner[1], area.Max};
    // Texel Y runs downwards, so a step up the picture is a step back in Y.
    const Vec2 up{1, -1};
    const auto [first, last] = cell.Texels;
    const Vec2 texels[]{first, first + sprite.BorderMin * up, last - sprite.BorderMax * up, last};
    const QuadKind middle = KindOfPatch(cell.HasPlainMiddle, (inner[1] - inner[0]) * brush.On.PixelsPerUnit);
    // The middle comes first, so that the rim goes into one layer above it.
    for (const int y : {1, 0, 2}) {
        for (const int x : {1, 0, 2}) {
            // Parts without width or height, as with a border of 0, are dropped by AddQuad.
            AddQuad(brush, x == 1 && y == 1 ? middle : QuadKind::Sprite,
                    {{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
                    {{texels[x].x, texels[y].y}, {texels[x + 1].x, texels[y + 1].y}}, color, 0, end);
        }
    }
}

void CanvasPainter::AddLabel(const Brush& brush, const Label& label) {
    if (DrawsNothing(label, PixelsPerUnit(brush))) return;
    const TextBlock& block = label.Typeset(brush.Place.Size);
    // Called once for the rims and once for the letters, so no rim covers a neighbouring letter.
    const auto addGlyphs = [&](float edge, auto colorOf) {
        for (const TextBlock::Glyph& glyph : block.Glyphs) {
            const GlyphAtlas::Cell* cell = glyphs_.Find(*glyph.Font, glyph.Id);
            if (!cell) continue;
            // Boxes are in ems around the pen, so the glyph's size turns them into canvas units.
            const Rect area{glyph.Pen + cell->Box.Min * glyph.Size, glyph.Pen + cell->Box.Max * glyph.Size};
            AddQuad(brush, QuadKind::Glyph, area, cell->Texels, colorOf(glyph), edge);
        }
    };
    if (label.OutlineColor.a >= LeastVisibleAlpha) {
        // The rim lies under the letters, and would muddy them as they fade unless it faded sooner.
        const Color rim = label.OutlineColor * WithAlpha(color::White, label.Color.a * label.Color.a * brush.Shade.a);
        // AddQuad applies the shade's alpha once more, so both alphas count squared: at a label
        // alpha of 0.5 the letters keep 0.5 and the rim 0.25.
        addGlyphs(RimEdge, [&](const TextBlock::Glyph&) { return rim; });
    }
    addGlyphs(GlyphEdge, [&](const TextBlock::Glyph& glyph) {
        return glyph.Tint ? WithAlpha(*glyph.Tint, glyph.Tint->a * label.Color.a) : label.Color;
    });
}

void CanvasPainter::AddScrollBar(const Brush& brush, const ScrollView& scroll) {
    constexpr float Gap = 3, Width = 6;
    const float overflow = scroll.BarColor.a < LeastVisibleAlpha ? 0 : scroll.Overflow();
    if (overflow <= 0) return;
    const Rect view = brush.Place.Local();
    // The bar is to the view as the view is to the content. A view 300 high with an overflow of
    // 100 gets a bar of 300 * 300 / 400 = 225.
    const float height = view.Size().y, length = height * height / (height + overflow);
    const Vec2 corner{view.Max.x + Gap, Lerp(view.Min.y, view.Max.y - length, scroll.VerticalPosition)};
    AddQuad(brush, QuadKind::Plain, {corner, corner + Vec2(Width, length)}, {}, scroll.BarColor, 0);
}

void CanvasPainter::AddQuad(const Brush& brush, QuadKind kind, const Rect& area, const Rect& texels, Color color,
                            float edge, float end) {
    Rect shown{area.Min, {std::min(area.Max.x, end), area.Max.y}};
    // An infinite clip means that nothing clips, which saves the work.
    if (brush.Clip.Max.x < Infinity) {
        const glm::mat2& axes = brush.Place.Axes;
        if (axes[0].y == 0 && axes[1].x == 0) {
            // A negative scale swaps the corners, hence the min and max. A turned quad cannot be
            // cut this way, so the other branch keeps or drops it whole by its centre.
            const Vec2 a = brush.Place.ToLocal(brush.Clip.Min), b = brush.Place.ToLocal(brush.Clip.Max);
            shown = {glm::max(shown.Min, glm::min(a, b)), glm::min(shown.Max, glm::max(a, b))};
        } else if (!brush.Clip.Contains(brush.Place.ToCanvas(area.Center()))) {
            return;
        }
    }
    // Put as a negation so that NaN counts as empty as well.
    if (!(shown.Min.x < shown.Max.x && shown.Min.y < shown.Max.y)) return;

    const auto bytes = PackColor(color * brush.Shade);
    // Measured on the whole area, not on what is shown, so a clipped quad shows part of its
    // picture instead of squeezing it.
    const Vec2 texelsPerUnit = texels.Size() / area.Size();
    const LaneMatrix toClip(brush.On.ToClip);
    Lanes low = Lanes{} + Infinity, high = -low;
    for (Vec2 corner : {shown.Min, Vec2(shown.Max.x, shown.Min.y), Vec2(shown.Min.x, shown.Max.y), shown.Max}) {
        const Lanes clip = toClip.Place(Vec3(brush.Place.ToCanvas(corner), 0));
        // The position keeps its w, so that texels are interpolated in perspective on slanted
        // canvases.
        vertices_.push_back({std::bit_cast<Vec4>(clip), texels.Min + (corner - area.Min) * texelsPerUnit, bytes, edge});
        // With a corner behind the eye, the quad may reach anywhere.
        low = Least(low, clip[3] > 0 ? clip / clip[3] : Lanes{} - 1);
        high = Most(high, clip[3] > 0 ? clip / clip[3] : Lanes{} + 1);
    }
    // Exactly one call per four vertices, or the sorter's numbers would no longer match them.
    sorter_.Add(kind, {{low[0], low[1]}, {high[0], high[1]}});
}

}  // namespace engine
