/*
 * Works out where a rectangle lies by asking for its placement afresh on each call, and keeps
 * UiSystem told of which canvases are enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/placement.h"
#include "engine/ui/ui_system.h"

namespace engine {

Vec2 RectTransform::Size() const { return PlacementOf(Owner()).Size; }

Rect RectTransform::ScreenRect() const {
    const Canvas* root = RootCanvasOf(Owner());
    if (!root) return {};
    const Placement placement = PlacementOf(Owner());
    Bounds covered;
    // A turned or slanted rectangle can reach furthest at any corner, so all four are enclosed.
    for (Vec2 corner : {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f)}) {
        covered.Enclose(Vec3(CanvasToScreen(*root, placement.ToCanvas(corner * placement.Size)), 0));
    }
    return {covered.Min, covered.Max};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Canvas* root = RootCanvasOf(Owner());
    const auto point = root ? ScreenToCanvas(*root, screenPoint) : std::nullopt;
    // Without a root canvas or a point on it, this gives (0, 0), the centre.
    return point ? PlacementOf(Owner()).ToLocal(*point) : Vec2();
}

void Canvas::OnEnable() { UiSystem::Get().Add(*this); }

void Canvas::OnDisable() { UiSystem::Get().Remove(*this); }

}  // namespace engine
