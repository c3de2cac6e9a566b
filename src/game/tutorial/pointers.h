#pragma once

#include "game/core/prelude.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Keeps an arrow easy to find: it grows with distance, and while it is out of view a marker shows which way to turn.
class TutorialArrow : public Component {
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
