#pragma once

#include "game/core/prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

/// On a tutorial arrow: while the arrow is out of view, a marker near the edge of the screen shows which way to turn.
class OffScreenMarker : public Component {
public:
    /// Anchored at the centre of a screen canvas. Its picture points down.
    Ref<RectTransform> Marker;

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
