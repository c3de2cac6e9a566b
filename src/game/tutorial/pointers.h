#pragma once

#include "game/core/prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

/// The layer that the arrows' markers lie on, which fills the screen. It keeps them to a band along the screen's
/// edge, clear of whatever the HUD and the controls draw there at the time.
class MarkerLayer : public Component {
public:
    /// Pieces of the interface that markers keep clear of, as far as they are drawn now.
    std::vector<Ref<Object>> KeepClearOf;

    /// Where a marker of that size goes to point that way (+Y up): in the layer's units, from its middle. It keeps
    /// clear of the markers placed before it in the same frame.
    Vec2 PlaceFor(Vec2 way, Vec2 size);
    /// Whether that pixel of the screen lies under the interface that markers keep clear of.
    bool IsCovered(Vec2 pixel);

private:
    /// Once a frame, the pixels that the interface of KeepClearOf covers.
    const std::vector<Rect>& Covered();
    /// The pixels of the markers placed in this frame.
    std::vector<Rect>& Placed();
    bool IsFree(const Rect& room);

    std::vector<Rect> covered, placed;
    long coveredInFrame = -1, placedInFrame = -1;
};

/// Keeps an arrow easy to find: it grows with distance, and while it is out of view, or hidden under the HUD or the
/// controls, a marker shows which way to turn.
class TutorialArrow : public Component {
public:
    /// On the layer, anchored at its middle. Its picture points down.
    Ref<RectTransform> Marker;
    Ref<MarkerLayer> Layer;
    /// The room that its model takes at rest, in its own space.
    Bounds Shape;

    void OnLateFrame() override;
    void OnDisable() override;
};

/// Keeps its rectangle, anchored at the centre of a screen canvas, around a widget of any other canvas.
class WidgetHighlight : public Component {
public:
    Ref<RectTransform> Target;

    void OnLateFrame() override;
};

}  // namespace game
