/*
 * Works out where interface rectangles lie, from anchors, layouts and scroll positions, and
 * converts points between pixels, canvases and the world. PlacementOf finds the topmost canvas and
 * recurses up to it; on the way back a ChildPlacer at each level turns the parent's placement into
 * the child's. SizeIn and Measure call each other, since a layout that fits its content needs its
 * children's sizes and they need its own. No result is kept, so each PlacementOf call repeats the
 * work for all ancestors.
 */
#include "engine/ui/placement.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"

namespace engine {
namespace {

constexpr Vec2 ReferenceScreen{1280, 720};

int FlowAxis(const Layout& layout) { return layout.Flow == Layout::Direction::Row ? 0 : 1; }

const Layout* LayoutOf(const Object& object) {
    const auto* layout = object.Get<Layout>();
    return layout && layout->Enabled() ? layout : nullptr;
}

struct Content {
    Vec2 Size{};
    float LineThickness = 0;
};

Content Measure(const Layout& layout, Vec2 room);

// The size before the child's own scale. Anchors come first, then stretching across the parent's
// flow, then fitting to content, and on a shared axis the later step wins. With anchors 0 and 1, a
// parent layout 200 wide, padding 10 and a SizeDelta of -20, the width is 160.
Vec2 SizeIn(const RectTransform& rect, Vec2 parentSize, const Layout* parentLayout) {
    if (parentLayout) parentSize -= 2.0f * parentLayout->Padding;
    Vec2 size = (rect.AnchorMax - rect.AnchorMin) * parentSize + rect.SizeDelta;
    if (parentLayout && parentLayout->StretchesChildren && parentLayout->WrapAfter == 0) {
        const int across = 1 - FlowAxis(*parentLayout);
        size[across] = parentSize[across];
    }
    if (const Layout* own = LayoutOf(rect.Owner()); own && own->FitsContent) {
        // A wrapping layout grows by whole lines, hence across its flow; any other grows along it.
        // The children are measured against the size before fitting, or the two would depend on
        // each other without end.
        const int axis = own->WrapAfter > 0 ? 1 - FlowAxis(*own) : FlowAxis(*own);
        size[axis] = Measure(*own, size).Size[axis] + 2 * own->Padding[axis];
    }
    return glm::max(size, 0.0f);
}

/// Every line is as thick as the thickest child.
Content Measure(const Layout& layout, Vec2 room) {
    const int flow = FlowAxis(layout);
    Content content;
    float along = 0;
    int count = 0, lines = 0;
    for (const auto& child : layout.Owner().Children()) {
        const auto* rect = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr;
        if (!rect) continue;
        const Vec2 size = SizeIn(*rect, room, &layout);
        const bool startsLine = count == 0 || (layout.WrapAfter > 0 && count % layout.WrapAfter == 0);
        // Three children 50 long with spacing 10 bring this to 50, 110 and 170; with WrapAfter 2
        // the third starts again at 50.
        along = size[flow] + (startsLine ? 0 : along + layout.Spacing);
        lines += startsLine;
        ++count;
        content.Size[flow] = std::max(content.Size[flow], along);
        content.LineThickness = std::max(content.LineThickness, size[1 - flow]);
    }
    if (lines > 0) content.Size[1 - flow] = float(lines) * (content.LineThickness + layout.Spacing) - layout.Spacing;
    return content;
}

Placement PlaceRoot(const Canvas& root) {
    const auto& rect = root.Owner().Require<RectTransform>();
    // Centre and axes stay at their defaults here, because CanvasToWorld applies the transform of
    // a world canvas.
    if (root.RenderSpace == Canvas::Space::World) return {.Size = rect.SizeDelta};
    const Vec3 scale = root.Owner().LocalScale();
    return {application::ScreenSize() / ScreenScale(), rect.AnchoredPosition, {scale.x, 0, 0, scale.y}};
}

Placement PlaceBelow(const Canvas* root, const Object& object) {
    if (root && &object == &root->Owner()) return PlaceRoot(*root);
    if (!object.Parent()) {
        const auto* rect = object.Get<RectTransform>();
        return {.Size = rect ? SizeIn(*rect, {}, nullptr) : Vec2()};
    }
    const Placement parent = PlaceBelow(root, *object.Parent());
    ChildPlacer placer(*object.Parent(), parent);
    // Earlier active siblings go through the placer too, as in a layout each one moves the place
    // of the next.
    for (const auto& sibling : object.Parent()->Children()) {
        if (sibling.get() == &object) break;
        if (sibling->ActiveSelf()) placer.Next(*sibling);
    }
    return placer.Next(object);
}

}  // namespace

Vec2 Placement::ToLocal(Vec2 point) const {
    return glm::determinant(Axes) == 0 ? Vec2() : glm::inverse(Axes) * (point - Center);
}

// Without the determinant test, a rectangle scaled to nothing would contain every point, since
// ToLocal answers with its centre.
bool Placement::Contains(Vec2 point) const { return glm::determinant(Axes) != 0 && Local().Contains(ToLocal(point)); }

Rect Placement::Extent() const {
    const Vec2 half = (glm::abs(Axes[0]) * Size.x + glm::abs(Axes[1]) * Size.y) * 0.5f;
    return {Center - half, Center + half};
}

ChildPlacer::ChildPlacer(const Object& parent, const Placement& placement)
    : parent_(placement), layout_(LayoutOf(parent)), scroll_(parent.Get<ScrollView>()) {
    if (!layout_) return;
    const Content content = Measure(*layout_, placement.Size);
    const Vec2 spare = placement.Size - 2.0f * layout_->Padding - content.Size;
    // Alignment shares out the spare room. With a width of 200, padding 10 and content 100 wide,
    // 80 are spare, so the content's left edge lies at -90 for alignment 0 and at -10 for 1.
    corner_ = spare * (layout_->Alignment - 0.5f) + content.Size * Vec2(-0.5f, 0.5f);
    thickness_ = content.LineThickness;
}

Vec2 ChildPlacer::NextInLayout(Vec2 size) {
    const int flow = FlowAxis(*layout_), across = 1 - flow;
    const int line = layout_->WrapAfter > 0 ? count_ / layout_->WrapAfter : 0;
    if (layout_->WrapAfter > 0 && count_ % layout_->WrapAfter == 0) along_ = 0;
    ++count_;

    const Vec2 alignment{layout_->Alignment.x, 1 - layout_->Alignment.y};
    Vec2 rightAndDown = size * 0.5f;
    rightAndDown[flow] += along_;
    rightAndDown[across] +=
        float(line) * (thickness_ + layout_->Spacing) + (thickness_ - size[across]) * alignment[across];
    along_ += size[flow] + layout_->Spacing;
    return corner_ + rightAndDown * Vec2(1, -1);
}

Placement ChildPlacer::Next(const Object& child) {
    const auto* rect = child.Get<RectTransform>();
    if (!rect) return parent_;

    const Vec2 size = SizeIn(*rect, parent_.Size, layout_);
    const Vec2 centerToPivot = (rect->Pivot - 0.5f) * size;
    const Vec2 anchor = (glm::mix(rect->AnchorMin, rect->AnchorMax, rect->Pivot) - 0.5f) * parent_.Size;
    // In a layout the anchors affect only the size, and AnchoredPosition shifts the child away
    // from its slot.
    Vec2 pivot = rect->AnchoredPosition + (layout_ ? NextInLayout(size) + centerToPivot : anchor);
    if (scroll_ && scroll_->Content.Get() == rect) {
        // Position 1 leaves the content in place and 0 lifts it by all that overflows: 500 high in
        // a view of 300, it rises by 150 at 0.25.
        pivot.y += (1 - Clamp01(scroll_->VerticalPosition)) * std::max(size.y - parent_.Size.y, 0.0f);
    }

    const Vec3 scale = child.LocalScale();
    const float sine = std::sin(glm::radians(rect->Angle)), cosine = std::cos(glm::radians(rect->Angle));
    const glm::mat2 axes{Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y};
    return {size, parent_.ToCanvas(pivot - axes * centerToPivot), parent_.Axes * axes};
}

Placement PlacementOf(const Object& object) { return PlaceBelow(RootCanvasOf(object), object); }

const Canvas* RootCanvasOf(const Object& object) {
    const Canvas* root = nullptr;
    for (const Object* each = &object; each; each = each->Parent()) {
        if (const auto* canvas = each->Get<Canvas>()) root = canvas;
    }
    return root;
}

float ScreenScale() {
    // At 2400 by 1080 the ratios are 1.875 and 1.5, so the scale is 1.5 and the canvas 1600 by
    // 720, never smaller than the reference on either axis. The floor of one pixel keeps the scale
    // above zero for those who divide by it.
    const Vec2 ratio = glm::max(application::ScreenSize(), 1.0f) / ReferenceScreen;
    return std::min(ratio.x, ratio.y);
}

Mat4 CanvasToWorld(const Canvas& root) {
    return root.Owner().LocalToWorld() * Compose({}, NoRotation, {root.MetresPerUnit, root.MetresPerUnit, 1});
}

Vec2 CanvasToScreen(const Canvas& root, Vec2 point) {
    if (root.RenderSpace == Canvas::Space::Screen) return application::ScreenSize() * 0.5f + point * ScreenScale();
    const Camera* camera = Camera::Main();
    return camera ? Vec2(camera->WorldToScreen(CanvasToWorld(root) * Vec4(point, 0, 1))) : Vec2();
}

std::optional<Vec3> ScreenToCanvas(const Canvas& root, Vec2 pixel) {
    if (root.RenderSpace == Canvas::Space::Screen) {
        return Vec3((pixel - application::ScreenSize() * 0.5f) / ScreenScale(), 0);
    }
    const Camera* camera = Camera::Main();
    const Mat4 toWorld = CanvasToWorld(root);
    if (!camera || glm::determinant(toWorld) == 0) return {};
    const Ray ray = camera->ScreenToRay(pixel);
    const Mat4 toCanvas = glm::inverse(toWorld);
    const Ray local{toCanvas * Vec4(ray.Origin, 1), toCanvas * Vec4(ray.Direction, 0)};
    // The front faces local -z, so the ray must start at negative z and run towards positive z.
    // This also keeps the division below from meeting zero.
    if (local.Origin.z >= 0 || local.Direction.z <= 0) return {};
    // The local direction keeps the length the inverse gave it, so this is also the distance along
    // the world ray, and canvases of different scale can be compared.
    const float distance = -local.Origin.z / local.Direction.z;
    return Vec3(Vec2(local.At(distance)), distance);
}

}  // namespace engine
