/*
 * Builds the parts of the UI in code, from bare rectangles up to sliders, scroll lists and popups.
 * Larger parts are composed of smaller ones: AddRect makes a child and places it through SetPlace,
 * AddWith puts a component on it, and other builders add images, labels and settings. Components
 * come back by reference, so calls nest and Named can rename a part that a smaller builder has
 * named. A parent needs its Layout before children are placed, because SetPlace looks for it at
 * that moment.
 */
#include "scenes/widgets.h"

#include "engine/storage/assets.h"
#include "engine/storage/data.h"

namespace scenes {
namespace {

/// The darker edge along the bottom of a raised key.
constexpr float Lip = 5;

template <class T>
T& AddWith(Widget parent, std::string name, const Place& place) {
    return AddRect(parent, std::move(name), place).Owner().Add<T>();
}

Layout& AddLayout(Widget parent, std::string name, const Place& place, float spacing, Vec2 alignment) {
    auto& layout = AddWith<Layout>(parent, std::move(name), place);
    layout.Spacing = spacing;
    layout.Alignment = alignment;
    return layout;
}

Color ReadableOn(Color ground) {
    // Weighs the channels by how bright they look and ignores alpha. Pure yellow scores 0.3 + 0.59
    // = 0.89 and gets ink; pure green scores 0.59 and gets white.
    return glm::dot(Vec3(ground), Vec3(0.3f, 0.59f, 0.11f)) > 0.66f ? palette::Ink : color::White;
}

// "ui/icon_close" gives "icon_close". Without a slash rfind returns npos, and adding 1 wraps it to
// 0, so the whole name is kept.
std::string FileName(std::string_view sprite) { return std::string(sprite.substr(sprite.rfind('/') + 1)); }

/// The white glyphs take the colour of text; pictures keep their own.
Color IconTint(std::string_view icon, Color ground) {
    return icon.starts_with("ui/icon_") ? ReadableOn(ground) : color::White;
}

std::string KeyName(Key key) {
    // Relies on the letters standing in Key in alphabetical order without gaps: C is two past A,
    // so 'A' + 2 gives "C".
    if (key >= Key::A && key <= Key::Z) return {char('A' + int(key) - int(Key::A))};
    switch (key) {
        case Key::Up: return "↑";
        case Key::Down: return "↓";
        case Key::Left: return "←";
        case Key::Right: return "→";
        case Key::Space: return "Space";
        case Key::Tab: return "Tab";
        case Key::Enter: return "Enter";
        case Key::Escape: return "Esc";
        case Key::Shift: return "Shift";
        case Key::Control: return "Ctrl";
        default: return "?";
    }
}

}  // namespace

Words Term(std::string key) {
    Words words(std::move(key));
    words.IsTerm = true;
    return words;
}

RectTransform& SetPlace(Widget widget, const Place& place) {
    auto* existing = widget.Node.Get<RectTransform>();
    auto& rect = existing ? *existing : widget.Node.Add<RectTransform>();
    rect.AnchorMin = place.AnchorMin;
    rect.AnchorMax = place.AnchorMax;
    const bool isLaidOut = widget.Node.Parent() && widget.Node.Parent()->Get<Layout>();
    const bool isCentered = place.AnchorMin == anchor::Center && place.AnchorMax == anchor::Center;
    // A Layout places its children itself, so a position meant for an edge is dropped: TopBand(50)
    // would bring -25 with it. A place with both anchors at the centre keeps its offset.
    rect.AnchoredPosition = isLaidOut && !isCentered ? Vec2() : place.Position;
    rect.SizeDelta = place.Size;
    return rect;
}

Canvas& AddScreen(std::string name, int sortOrder, Object* parent) {
    Object& object = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    SetPlace(object, Fill());
    auto& canvas = object.Add<Canvas>();
    canvas.SortOrder = sortOrder;
    return canvas;
}

Canvas& AddWorldCanvas(Object& node, float width) {
    if (!node.Extras) throw LoadError(node.Path() + " has no canvas extra");
    return AddWorldCanvas(node, width, (*node.Extras)["canvas"].AsVec2());
}

Canvas& AddWorldCanvas(Object& parent, float width, Vec2 metres) {
    // Takes the height from the shape in metres, so that one scale serves both axes: 400 units
    // over {2, 1} metres give a height of 200 and 0.005 metres per unit. metres.x must not be 0.
    auto& canvas = AddWith<Canvas>(parent, "WorldCanvas", Sized(width, width * metres.y / metres.x));
    canvas.RenderSpace = Canvas::Space::World;
    canvas.MetresPerUnit = metres.x / width;
    return canvas;
}

RectTransform& AddRect(Widget parent, std::string name, const Place& place) {
    return SetPlace(parent.Node.AddChild(std::move(name)), place);
}

CanvasGroup& AddGroup(Widget parent, std::string name, const Place& place) {
    return AddWith<CanvasGroup>(parent, std::move(name), place);
}

Layout& AddRow(Widget parent, const Place& place, float spacing, Vec2 alignment) {
    auto& row = AddLayout(parent, "Row", place, spacing, alignment);
    row.Flow = Layout::Direction::Row;
    return row;
}

// Leaves Flow at Layout's default, which has to be a column for this to work.
Layout& AddColumn(Widget parent, const Place& place, float spacing, Vec2 alignment) {
    return AddLayout(parent, "Column", place, spacing, alignment);
}

Layout& AddGrid(Widget parent, const Place& place, int columns, float spacing, Vec2 alignment) {
    auto& grid = Named("Grid", AddRow(parent, place, spacing, alignment));
    grid.WrapAfter = columns;
    return grid;
}

Image& AddImage(Widget parent, const Place& place, std::string_view sprite, Color tint) {
    auto& image = AddWith<Image>(parent, "Image", place);
    if (!sprite.empty()) image.Sprite = LoadSprite(sprite);
    image.Color = tint;
    return image;
}

Image& AddIcon(Widget parent, const Place& place, std::string_view sprite, Color tint) {
    auto& icon = Named("Icon", AddImage(parent, place, sprite, tint));
    icon.PreservesAspect = true;
    return icon;
}

Image& AddPanel(Widget parent, const Place& place, Color tint) {
    auto& panel = Named("Panel", AddImage(parent, place, "ui/panel", tint));
    panel.RaycastTarget = true;
    return panel;
}

Image& AddCard(Widget parent, const Place& place, Color tint) {
    return Named("Card", AddImage(parent, place, "ui/panel_small", tint));
}

Image& AddDimmer(Widget parent, float alpha) {
    auto& dimmer = Named("Dimmer", AddImage(parent, Fill(), {}, WithAlpha(palette::Ink, alpha)));
    dimmer.RaycastTarget = true;
    return dimmer;
}

Label& AddLabel(Widget parent, const Place& place, Words words, float size, Color tint, Vec2 alignment) {
    auto& label = AddWith<Label>(parent, "Label", place);
    (words.IsTerm ? label.Term : label.Text) = std::move(words.Text);
    label.FontSize = size;
    label.Color = tint;
    label.Alignment = alignment;
    return label;
}

Label& AddHudLabel(Widget parent, const Place& place, Words words, float size, Color tint, Vec2 alignment) {
    auto& label = AddLabel(parent, place, std::move(words), size, tint, alignment);
    label.OutlineColor = palette::Ink;
    return label;
}

// The button joins the image on its object, so naming the button renames the image's object too.
Button& MakeButton(Image& image) {
    image.RaycastTarget = true;
    return image.Owner().Add<Button>();
}

Button& AddBlankButton(Widget parent, const Place& place, Color accent) {
    return Named("Button", MakeButton(AddImage(parent, place, "ui/button", accent)));
}

Button& AddButton(Widget parent, const Place& place, Words words, Color accent, std::string_view icon) {
    // Copies the text for the name before the label below moves it out, so the order of the two
    // matters. For a term the name is its key.
    auto& button = Named(words.Text, AddBlankButton(parent, place, accent));
    // Half the lip lifts the icon to the middle of the key's face. It covers 18 to 62 units from
    // the left, and the label starts at 70.
    if (!icon.empty()) AddIcon(button, At(anchor::Left, {18, Lip / 2}, {44, 44}), icon, IconTint(icon, accent));
    AddLabel(button, Fill(icon.empty() ? 14 : 70, 6, 14, Lip + 6), std::move(words), 32, ReadableOn(accent));
    return button;
}

Button& AddIconButton(Widget parent, const Place& place, std::string_view icon, Color accent) {
    auto& button = Named(FileName(icon), AddBlankButton(parent, place, accent));
    AddIcon(button, Fill(12, 12, 12, 12 + Lip), icon, IconTint(icon, accent));
    return button;
}

Button& AddRoundButton(Widget parent, const Place& place, std::string_view icon, Color accent) {
    auto& button = Named(FileName(icon), MakeButton(AddIcon(parent, place, "ui/circle", accent)));
    Named("Rim", AddIcon(button, Fill(), "ui/ring", palette::Cream));
    // Given in fractions, so the glyph takes the middle 56 percent of the disc whatever its size.
    AddIcon(button, Share(Vec2(0.22f), Vec2(0.78f)), icon, IconTint(icon, accent));
    return button;
}

RectTransform& AddKeyCap(Widget parent, Key key, Vec2 corner) {
    const bool isMouse = key == Key::MouseLeft || key == Key::MouseRight;
    const std::string name = KeyName(key);
    // The offset pushes the cap 6 units out over the corner: BottomRight gives (6, -6). A name
    // such as "Shift" gets a width of 68, one letter 38. An arrow is several bytes in UTF-8, and
    // where char is signed its first is negative, which keeps it narrow too.
    const Place place = At(corner, (corner - 0.5f) * 12.0f, {name.size() > 1 && name[0] > 0 ? 68 : 38, 40});
    auto& cap = Named("KeyCap", AddImage(parent, place, "ui/keycap"));
    if (isMouse) {
        AddIcon(cap, Fill(1, 2, 1, 6), key == Key::MouseLeft ? "ui/mouse_left" : "ui/mouse_right", palette::Ink);
    } else {
        AddLabel(cap, Fill(4, 2, 4, 6), name, 22).Wraps = false;
    }
    return RectOf(cap);
}

Image& AddProgressBar(Widget parent, const Place& place, Color tint, Color track) {
    auto& bar = Named("Bar", AddImage(parent, place, "ui/pill", track));
    return Named("Filling", AddImage(bar, Fill(3), "ui/pill", tint));
}

Slider& AddSlider(Widget parent, const Place& place, float min, float max, Color accent) {
    auto& reach = Named("Slider", AddImage(parent, place, {}, color::Clear));
    reach.RaycastTarget = true;
    // The track stops 26 units short of both ends, half the handle's 52. In a slider 300 wide the
    // handle's centre can go from 26 to 274 without the disc leaving the part that takes pointers.
    auto& track = AddImage(reach, {anchor::Left, anchor::Right, {}, {-52, 20}}, "ui/pill", palette::Biscuit);
    auto& slider = reach.Owner().Add<Slider>();
    slider.Fill = RectOf(AddImage(track, Fill(), "ui/pill", accent));
    auto& handle = AddIcon(track, Sized(52, 52), "ui/circle", accent);
    AddIcon(handle, Fill(8), "ui/circle");
    slider.Handle = RectOf(handle);
    slider.Min = min;
    slider.Max = max;
    slider.SetValue(min);
    return slider;
}

ScrollView& AddScrollList(Widget parent, const Place& place, float spacing, int columns) {
    auto& window = Named("List", AddImage(parent, place, {}, color::Clear));
    window.RaycastTarget = true;
    // Starts with no height at the top edge. FitsContent lets it grow with its rows, and the pivot
    // at the top, set below, makes it grow downwards.
    auto& content = columns > 1 ? AddGrid(window, TopBand(0), columns, spacing, anchor::Top)
                                : AddColumn(window, TopBand(0), spacing, anchor::Top);
    content.StretchesChildren = columns == 1;
    content.FitsContent = true;
    auto& list = window.Owner().Add<ScrollView>();
    list.Content = RectOf(Named("Content", content));
    list.Content->Pivot = anchor::Top;
    list.BarColor = WithAlpha(palette::Ink, 0.45f);
    return list;
}

Popup AddPopup(Widget parent, std::string name, Words title, Vec2 size, Color accent) {
    auto& root = AddRect(parent, std::move(name));
    Image& dimmer = AddDimmer(root);
    auto& window = AddRect(root, "Window", Sized(size.x, size.y));
    // Reaches 13 units out at the sides, 8 above and 21 below, so that the shadow seems to fall
    // downwards.
    AddImage(window, Fill(-13, -8, -13, -21), "ui/shadow", WithAlpha(color::Black, 0.25f));
    AddPanel(window, Fill());
    AddImage(window, TopBand(56), "ui/panel", accent);
    // This flat strip, from 28 to 84 units down, covers the rounded lower corners of the accent
    // panel and makes the header 84 high. The heading ends at 78 and the body begins at 104.
    AddImage(window, TopBand(56, 28), {}, accent);
    auto& heading = AddLabel(window, TopBand(72, 6, 24), std::move(title), 40, ReadableOn(accent));
    return {root.Owner(), window, AddRect(window, "Body", Fill(32, 104, 32, 28)), Named("Title", heading), dimmer};
}

}  // namespace scenes
