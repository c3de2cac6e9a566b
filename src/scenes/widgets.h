#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/prelude.h"

/// The vocabulary that screens are written in. Each Add makes a child of `parent` and returns its main component:
///
///     const Popup popup = AddPopup(AddScreen("Pause", 50), "Menu", Term("PauseMenu_PAUSED"), {560, 380});
///     auto& buttons = AddColumn(popup.Body, Fill(), 16);
///     AddButton(buttons, Sized(400, 80), Term("Button_CONTINUE"), palette::Lettuce, "ui/icon_play").OnClick.Add(...);
///
/// Units are those of a 1280 x 720 screen, +Y up. Text under 22 units cannot be read on a phone.
namespace scenes {

namespace palette {
inline constexpr Color Cream = Rgb(0xFFF4DE);
inline constexpr Color Tomato = Rgb(0xE2483D);
inline constexpr Color Mustard = Rgb(0xF6B93B);
inline constexpr Color Teal = Rgb(0x2A9D8F);
inline constexpr Color Lettuce = Rgb(0x6AB04C);
inline constexpr Color Steel = Rgb(0xB8C2CC);
inline constexpr Color Ink = Rgb(0x2B2D42);
/// A well or a row on a cream panel.
inline constexpr Color Biscuit = Rgb(0xF1DFBC);
}  // namespace palette

/// Points of a rectangle, as anchors and as text alignments.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

/// The least height of a button: a tenth of the screen.
inline constexpr float ButtonHeight = 72;

/// Where a widget lies in its parent. Its pivot is its centre, so that it bounces and turns about that.
/// A row, column or grid heeds only the size.
struct Place {
    Vec2 AnchorMin, AnchorMax, Position, Size;
};

/// The widget's `point` lies `offset` from the same point of its parent: At(anchor::TopLeft, {20, -20}, size).
constexpr Place At(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, offset + (0.5f - point) * size, size}; }
/// Centred, or wherever a row, column or grid puts it.
constexpr Place Sized(float width, float height = ButtonHeight) { return At(anchor::Center, {}, {width, height}); }
/// All of the parent but for margins.
constexpr Place Fill(float left, float top, float right, float bottom) {
    return {Vec2(0), Vec2(1), Vec2(left - right, bottom - top) * 0.5f, {-left - right, -top - bottom}};
}
constexpr Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
/// The parent's whole width less `side` at each end, `gap` away from its top or bottom edge.
constexpr Place TopBand(float height, float gap = 0, float side = 0) {
    return {anchor::TopLeft, anchor::TopRight, {0, -gap - height / 2}, {-2 * side, height}};
}
constexpr Place BottomBand(float height, float gap = 0, float side = 0) {
    return {anchor::BottomLeft, anchor::BottomRight, {0, gap + height / 2}, {-2 * side, height}};
}
/// The stretch of the parent between two corners given in fractions, less a margin.
constexpr Place Share(Vec2 from, Vec2 to, float margin = 0) { return {from, to, {}, Vec2(-2 * margin)}; }

/// An object, or any component standing for its object.
struct Widget {
    Widget(Object& object) : Node(object) {}
    Widget(const Component& component) : Node(component.Owner()) {}
    Object& Node;
};

/// What a label says: a string as it stands, or a Term, which follows the language.
struct Words {
    Words(const char* text) : Text(text) {}
    Words(std::string text) : Text(std::move(text)) {}
    std::string Text;
    bool IsTerm = false;
};
Words Term(std::string key);

inline RectTransform& RectOf(Widget widget) { return widget.Node.Require<RectTransform>(); }
/// Gives an existing object, such as a template's root, its rectangle, or moves the one it has.
RectTransform& SetPlace(Widget widget, const Place& place);
/// Names the widget's object, for tests and tools to find it by.
template <class T>
T& Named(std::string name, T& component) {
    component.Owner().Name = std::move(name);
    return component;
}

/// A screen canvas, at the root of the scene or below an object that is on no canvas itself.
Canvas& AddScreen(std::string name, int sortOrder = 0, Object* parent = nullptr);
/// A world canvas, `width` units wide, on a new child of a model's node that has a `canvas` extra.
Canvas& AddWorldCanvas(Object& node, float width);
/// The same below any object, for a canvas of that size in metres.
Canvas& AddWorldCanvas(Object& parent, float width, Vec2 metres);

RectTransform& AddRect(Widget parent, std::string name, const Place& place = Fill());
CanvasGroup& AddGroup(Widget parent, std::string name, const Place& place = Fill());
Layout& AddRow(Widget parent, const Place& place, float spacing, Vec2 alignment = anchor::Center);
Layout& AddColumn(Widget parent, const Place& place, float spacing, Vec2 alignment = anchor::Center);
Layout& AddGrid(Widget parent, const Place& place, int columns, float spacing, Vec2 alignment = anchor::Center);

/// A sprite stretched, or nine-sliced, over the place; a flat colour for no name.
Image& AddImage(Widget parent, const Place& place, std::string_view sprite, Color tint = color::White);
/// A sprite that keeps its shape. With no name it is to be given one by code.
Image& AddIcon(Widget parent, const Place& place, std::string_view sprite, Color tint = color::White);
/// A large rounded sheet that stops pointers.
Image& AddPanel(Widget parent, const Place& place, Color tint = palette::Cream);
/// A small rounded plate, for rows, wells and tags.
Image& AddCard(Widget parent, const Place& place, Color tint = palette::Biscuit);
/// Darkens all of the parent and stops pointers.
Image& AddDimmer(Widget parent, float alpha = 0.6f);

Label& AddLabel(Widget parent, const Place& place, Words words, float size = 30, Color tint = palette::Ink,
                Vec2 alignment = anchor::Center);
/// With an ink rim, to be read over the world.
Label& AddHudLabel(Widget parent, const Place& place, Words words, float size = 30, Color tint = color::White,
                   Vec2 alignment = anchor::Center);

/// A raised key with nothing on it yet. Its object also holds its Image.
Button& AddBlankButton(Widget parent, const Place& place, Color accent);
/// Named after its words, which are on a child "Label"; the icon is a child "Icon".
Button& AddButton(Widget parent, const Place& place, Words words, Color accent = palette::Teal,
                  std::string_view icon = {});
/// Named after its icon's file ("icon_close"), which is on a child "Icon".
Button& AddIconButton(Widget parent, const Place& place, std::string_view icon, Color accent = palette::Teal);
/// The same as a disc, for thumbs.
Button& AddRoundButton(Widget parent, const Place& place, std::string_view icon, Color accent = palette::Ink);
/// Makes a button of any image.
Button& MakeButton(Image& image);
/// A keyboard key with its name on it, or a mouse with that button marked, over a corner of the parent.
RectTransform& AddKeyCap(Widget parent, Key key, Vec2 corner = anchor::BottomRight);

/// Returns the filling: set its FillAmount. Its object's parent is the whole bar.
Image& AddProgressBar(Widget parent, const Place& place, Color tint = palette::Lettuce, Color track = palette::Ink);
Slider& AddSlider(Widget parent, const Place& place, float min = 0, float max = 1, Color accent = palette::Teal);
/// Add rows to its Content: a column that stretches them to its width, or a grid when given more columns.
ScrollView& AddScrollList(Widget parent, const Place& place, float spacing = 8, int columns = 1);

struct Popup {
    /// Covers the parent with the dimmer: the thing to switch on and off.
    Object& Root;
    /// The sheet with all that is on it: the thing to bounce.
    RectTransform& Window;
    /// The room below the title, inside the margins: 64 units narrower than the window and 132 lower.
    RectTransform& Body;
    Label& Title;
    Image& Dimmer;
};
Popup AddPopup(Widget parent, std::string name, Words title, Vec2 size, Color accent = palette::Tomato);

}  // namespace scenes
