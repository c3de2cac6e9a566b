/*
 * Builds the on-screen controls: a stick, five round buttons, a pad for looking around and a
 * stamina bar. AddControls picks one of two arrangements by platform, stores each control in the
 * scene's Controls component and shares their group with the GameManager. On a desktop it then
 * adds key caps and shortcuts to the same controls, so both platforms drive the game through the
 * same buttons. The helpers read the controls from that component, so they run only after the
 * fields they use are set.
 */
#include "scenes/controls.h"

#include "engine/platform/application.h"
#include "game/core/game_manager.h"
#include "scenes/game_scene.h"
#include "scenes/hud.h"

namespace scenes {
namespace {

/// Centres are measured inward from the bottom corner on that side.
struct Disc {
    // The point (0, 0) is the corner and y grows upward on both sides, so one notation serves left
    // and right.
    Vec2 Center;
    float Size;

    // Turns the centre into the near corner. The thumb stick at (170, 160) with size 210 starts at
    // (65, 55).
    Place OnLeft() const { return At(anchor::BottomLeft, Center - Size / 2, Vec2(Size)); }
    // As on the left, with x negated because inward now means to the left. A disc at (70, 330)
    // with size 88 gets the offset (-26, 286).
    Place OnRight() const { return At(anchor::BottomRight, (Center - Size / 2) * Vec2(-1, 1), Vec2(Size)); }
};

struct Arrangement {
    // Stick and Sprint are measured from the left corner and the other four from the right. That
    // is why Stick and Interact can have nearly the same centre without overlapping.
    Disc Stick, Sprint, Interact, Alternative, Crouch, Zoom;
};

constexpr Arrangement ForThumbs{.Stick = {{170, 160}, 210},
                                .Sprint = {{375, 100}, 96},
                                .Interact = {{165, 195}, 150},
                                .Alternative = {{335, 135}, 108},
                                .Crouch = {{70, 70}, 88},
                                .Zoom = {{70, 330}, 88}};

constexpr Arrangement ForKeys{.Stick = {{92, 88}, 124},
                              .Sprint = {{212, 68}, 68},
                              .Interact = {{204, 190}, 92},
                              .Alternative = {{84, 178}, 68},
                              .Crouch = {{154, 68}, 68},
                              .Zoom = {{62, 68}, 68}};

void MarkWithKey(Button& button, Key key) {
    RectTransform& cap = AddKeyCap(button, key, anchor::Bottom);
    cap.AnchoredPosition.y = -5;
    cap.Owner().SetLocalScale(0.8f);
}

Joystick& AddJoystick(Widget parent, const Disc& disc) {
    // A thumb that lands a little beside the stick still takes it.
    auto& reach = Named("Joystick", AddImage(parent, Disc{disc.Center, disc.Size * 1.4f}.OnLeft(), {}, color::Clear));
    // The image is invisible but still has to catch touches. The circles drawn inside it keep the
    // true size: 210 drawn, 294 to the touch.
    reach.RaycastTarget = true;
    AddIcon(reach, Sized(disc.Size, disc.Size), "ui/circle", WithAlpha(palette::Ink, 0.55f));
    AddIcon(reach, Sized(disc.Size, disc.Size), "ui/joystick_base", palette::Cream);

    auto& stick = reach.Owner().Add<Joystick>();
    // The knob's travel follows the drawn size and not the wider reach: 210 gives 70.
    stick.Radius = disc.Size / 3;
    return stick;
}

void AddKnob(Joystick& stick, float size) {
    stick.Knob = RectOf(Named("Knob", AddIcon(stick, Sized(size, size), "ui/joystick_knob", palette::Cream)));
}

/// The button's picture follows its caption.
void PictureAlternativeAction(const Controls& controls) {
    const std::pair<std::string_view, const Sprite*> pictures[] = {
        {"Interaction_THROW", LoadSprite("ui/icon_throw")},
        {"Interaction_REMOVE", LoadSprite("ui/icon_reset")},
        {"Interaction_TURN_ON", LoadSprite("ui/icon_speaker")},
        {"Interaction_TURN_OFF", LoadSprite("ui/icon_speaker")}};
    // Relies on the round button having a child named "Icon".
    auto& icon = controls.InteractAlt->Owner().Find("Icon").Require<Image>();
    // The table is copied into the callback, because the local one is gone when the first frame
    // runs. Icon and label are held by reference and must outlive the callback.
    EachFrame(icon, [pictures, &icon, &caption = *controls.AltLabel] {
        for (const auto& [term, picture] : pictures) {
            // A caption that is not in the table leaves the last picture in place. An action with
            // a new caption therefore needs a row here.
            if (caption.Term == term) icon.Sprite = picture;
        }
    });
}

void MarkWithKeys(Controls& controls) {
    const std::pair<Key, Vec2> directions[] = {
        {Key::W, {0, 1}}, {Key::A, {-1, 0}}, {Key::S, {0, -1}}, {Key::D, {1, 0}}};
    for (const auto& [key, direction] : directions) {
        RectTransform& cap = AddKeyCap(*controls.Joystick, key, anchor::Center);
        // Puts W at (0, 42), A at (-42, 0) and so on, inside the desktop stick's radius of 62.
        cap.AnchoredPosition = direction * 42.0f;
        cap.Owner().SetLocalScale(0.8f);
    }
    // The crouch key is an input action, and needs no shortcut on its button.
    MarkWithKey(*controls.Crouch, Key::C);
    const std::pair<Button*, Key> shortcuts[] = {{controls.Interact, Key::MouseLeft},
                                                 {controls.InteractAlt, Key::MouseRight},
                                                 {controls.Sprint, Key::Shift},
                                                 {controls.Zoom, Key::Z}};
    for (const auto& [button, key] : shortcuts) {
        // Shortcut and cap come from the same row, so the key shown is the key that works.
        button->Shortcut = key;
        MarkWithKey(*button, key);
    }
}

}  // namespace

Controls& AddControls(const GameScene& scene) {
    const bool isPhone = application::Facts().IsMobile;
    const Arrangement& discs = isPhone ? ForThumbs : ForKeys;
    auto& controls = scene.Manager<Controls>();
    controls.Canvas = AddScreen("Controls", sort_order::Controls);
    Object& screen = controls.Canvas->Owner();
    controls.Group = screen.Add<CanvasGroup>();
    scene.Manager<GameManager>().CanvasGroup_InGameUI_Controls = controls.Group;

    // Covers the whole screen, so it is added before the stick and the buttons; they then lie on
    // top and receive the touches that land on them.
    auto& pad = Named("LookPad", AddImage(screen, Fill(), {}, color::Clear));
    pad.RaycastTarget = true;
    controls.LookPad = pad.Owner().Add<Touchpad>();
    controls.Joystick = AddJoystick(screen, discs.Stick);
    // Smaller on a desktop, about 37 across, which leaves room for the four key caps around it.
    AddKnob(*controls.Joystick, discs.Stick.Size * (isPhone ? 0.45f : 0.3f));

    controls.Sprint = Named("Sprint", AddRoundButton(screen, discs.Sprint.OnLeft(), "ui/icon_sprint"));
    controls.Crouch = Named("Crouch", AddRoundButton(screen, discs.Crouch.OnRight(), "ui/icon_crouch"));
    controls.Zoom = Named("Zoom", AddRoundButton(screen, discs.Zoom.OnRight(), "ui/icon_eye"));
    controls.Interact =
        Named("Interact", AddRoundButton(screen, discs.Interact.OnRight(), "ui/icon_hand", palette::Teal));
    controls.InteractAlt =
        Named("InteractAlt", AddRoundButton(screen, discs.Alternative.OnRight(), "ui/icon_throw", palette::Tomato));
    controls.AltLabel =
        AddHudLabel(*controls.InteractAlt, At(anchor::Top, {0, 40}, {isPhone ? 190 : 146, 38}), "", isPhone ? 32 : 26);
    PictureAlternativeAction(controls);

    controls.StaminaFill = AddProgressBar(screen, At(anchor::Bottom, {0, 36}, {220, 18}), palette::Mustard);
    // Needs the stick and all five buttons, so it comes after the last of them.
    if (!isPhone) MarkWithKeys(controls);
    return controls;
}

}  // namespace scenes
