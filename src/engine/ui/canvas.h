#pragma once

#include "engine/scene/object.h"

namespace engine {

/// A rectangle of the interface, placed in its parent's; +Y is up. Of its object's pose only the local scale counts,
/// about the pivot. Later children draw over earlier ones.
class RectTransform final : public Component {
public:
    /// Corners of the anchor box, as fractions of the parent.
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};
    /// From the anchor box to the pivot. Inside a Layout, an offset from the place that the layout gives.
    Vec2 AnchoredPosition{};
    /// Added to the anchor box's size.
    Vec2 SizeDelta{};
    /// Degrees, anticlockwise.
    float Angle = 0;

    /// In canvas units, as laid out now.
    Vec2 Size() const;
    /// The pixels it covers now, seen through the main camera on a world canvas.
    Rect ScreenRect() const;
    /// A pixel of the screen, measured from this rectangle's centre in its own units.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
};

/// The root of a piece of interface; its object needs a RectTransform. Disabling it hides all below and lets input
/// through, while routines and tweens carry on. A canvas below another is only such a switch.
class Canvas final : public Component {
public:
    /// A screen canvas covers the screen, scaled so that 1280 x 720 units just fit. A world canvas is its rectangle's
    /// SizeDelta, centred on its object and read by someone looking along that object's +Z.
    enum class Space { Screen, World };

    Space RenderSpace = Space::Screen;
    /// Higher screen canvases draw later and get input first; all come before world canvases.
    int SortOrder = 0;
    float MetresPerUnit = 0.001f;

    void OnEnable() override;
    void OnDisable() override;
};

/// Passes its alpha, interactivity and input blocking down to everything below.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    /// Whether the controls below respond.
    bool Interactable = true;
    /// Whether anything below catches pointers at all.
    bool BlocksRaycasts = true;

    /// Sets all three.
    void SetShown(bool shown) {
        Alpha = shown ? 1.0f : 0.0f;
        Interactable = BlocksRaycasts = shown;
    }
};

/// Lines up its active children by their own sizes.
class Layout final : public Component {
public:
    enum class Direction { Row, Column };

    Direction Flow = Direction::Column;
    float Spacing = 0;
    Vec2 Padding{};
    /// Where the content sits in spare room: (0, 1) is top left.
    Vec2 Alignment{0.5f};
    /// Children take the whole width of a column, or the whole height of a row.
    bool StretchesChildren = false;
    /// Its own rectangle grows and shrinks along the flow to hold the children.
    bool FitsContent = false;
    /// Starts a new line after this many children; 0 never does.
    int WrapAfter = 0;
};

}  // namespace engine
