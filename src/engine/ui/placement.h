#pragma once

#include <glm/mat2x2.hpp>
#include <optional>

#include "engine/ui/canvas.h"

// Nothing of a layout is stored: it is worked out from the root down whenever a pointer or a picture needs it.
namespace engine {

class Camera;
class ScrollView;

/// Where a rectangle lies on its root canvas. Local points and canvas points are both measured from the centre.
struct Placement {
    Vec2 Size{};
    Vec2 Center{};
    glm::mat2 Axes{1};

    Vec2 ToCanvas(Vec2 local) const { return Center + Axes * local; }
    /// The centre for a rectangle scaled to nothing.
    Vec2 ToLocal(Vec2 point) const;
    bool Contains(Vec2 point) const;
    Rect Local() const { return {Size * -0.5f, Size * 0.5f}; }
    /// The upright rectangle of the canvas that encloses it.
    Rect Extent() const;
};

/// Places the active children of one object, which must be given to it in their order.
class ChildPlacer {
public:
    ChildPlacer(const Object& parent, const Placement& placement);
    /// A child with no RectTransform shares its parent's place.
    Placement Next(const Object& child);

private:
    Vec2 NextInLayout(Vec2 size);

    const Placement& parent_;
    const Layout* layout_;
    const ScrollView* scroll_;
    /// Of a layout: the top left corner of its content, the thickness of a line, and how far it has come.
    Vec2 corner_{};
    float thickness_ = 0;
    float along_ = 0;
    int count_ = 0;
};

Placement PlacementOf(const Object& object);

/// The topmost canvas on or above the object, or null.
const Canvas* RootCanvasOf(const Object& object);

/// Pixels for each unit of a screen canvas.
float ScreenScale();
Mat4 CanvasToWorld(const Canvas& root);
Vec2 CanvasToScreen(const Canvas& root, Vec2 point);
/// The point under a pixel, and in z how far away it is. Nothing when a world canvas is not seen from its front there.
std::optional<Vec3> ScreenToCanvas(const Canvas& root, Vec2 pixel);

}  // namespace engine
