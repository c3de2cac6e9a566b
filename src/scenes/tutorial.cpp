#include "engine/animation/animator.h"
#include "engine/platform/application.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"
#include "game/kitchen/burger.h"
#include "game/tutorial/pointers.h"
#include "game/tutorial/tutorial_manager.h"
#include "scenes/game_scene.h"
#include "scenes/widgets.h"

namespace scenes {
namespace {

void AddArrows(const GameScene& scene, TutorialManager& tutorial) {
    Object& group = tutorial.Owner().AddChild("Grp_ArrowsTutorial");
    auto& markers = AddScreen("TutorialMarkers", sort_order::Hud);
    const auto addAt = [&](const char* name, Vec3 tip) -> Object& {
        Object& arrow = AddModel(group.AddChild(name), "items/TutorialArrow");
        arrow.SetPosition(tip);
        arrow.Add<Animator>("tutorial_arrow");
        auto& marker = AddIcon(markers, Sized(96, 96), "ui/circle", palette::Ink);
        AddIcon(marker, Fill(), "ui/ring", palette::Mustard);
        AddIcon(marker, Fill(14), "ui/tutorial_arrow");
        marker.Owner().SetActive(false);
        arrow.Add<TutorialArrow>().Marker = RectOf(marker);
        return arrow;
    };
    const auto add = [&](const char* name) -> Object& { return addAt(name, scene.Restaurant.Find(name).Position()); };

    tutorial.Grp_ArrowsTutorial = group;
    tutorial.Arrow_CashRegister = add("Arrow_CashRegister");
    tutorial.Arrow_Container_PackagingBox = add("Arrow_Container_PackagingBox");
    tutorial.Arrow_DressingZone = add("Arrow_DressingZone");
    tutorial.Arrow_Container_Buns = add("Arrow_Container_Buns");
    tutorial.Arrow_Container_BeefPatty = add("Arrow_Container_BeefPatty");
    tutorial.Arrow_Grill_Left = add("Arrow_Grill_Left");
    tutorial.Arrow_Grill_Right = add("Arrow_Grill_Right");
    tutorial.Arrow_Sauce_Bottle_Ketchup = add("Arrow_Sauce_Bottle_Ketchup");
    tutorial.Arrow_FriesBasket = add("Arrow_FriesBasket");
    tutorial.Arrow_Container_FrozenFries = add("Arrow_Container_FrozenFries");
    tutorial.Arrow_DeepFrier = add("Arrow_DeepFrier");
    tutorial.Arrow_FryStation = add("Arrow_FryStation");
    tutorial.Arrow_Container_FriesBox = add("Arrow_Container_FriesBox");
    tutorial.Arrow_ServeDropOff =
        addAt("Arrow_ServeDropOff", scene.Restaurant.Find("ParentServeZone").Position() + axis::Up * 0.1f);
}

/// A frame around one of the register's buttons, with a bubble at that side of it.
Object& AddRegisterHint(Widget screen, Object& button, const char* term, Vec2 side) {
    auto& frame = Named(term, AddImage(screen, Sized(0, 0), "ui/outline", palette::Mustard));
    frame.Owner().Add<WidgetHighlight>().Target = RectOf(button);
    AddImage(frame, Fill(-4), "ui/outline", palette::Mustard);
    const Vec2 out = 2.0f * side - 1.0f;
    const Vec2 size{310, 84};
    auto& bubble = AddCard(frame, At(side, out * (size + 66.0f), size), palette::Ink);
    AddLabel(bubble, Fill(14, 4, 14, 4), Term(term), 30, color::White);
    auto& arrow = AddIcon(frame, At(side, out * 76.0f, {80, 80}), "ui/tutorial_arrow");
    RectOf(arrow).Angle = glm::degrees(std::atan2(-out.x, out.y));
    return frame.Owner();
}

/// A card that names one control. Returns the room for its picture.
RectTransform& AddControlCard(Widget row, const char* term, float width = 111) {
    auto& card = AddCard(row, Sized(width, 150));
    AddLabel(card, BottomBand(36, 6, 6), Term(term), 26).Wraps = false;
    return AddRect(card, "Picture", Fill(8, 12, 8, 46));
}

void AddKey(Widget picture, const char* name, Vec2 offset = {}, float width = 46) {
    AddLabel(AddImage(picture, At(anchor::Center, offset, {width, 46}), "ui/keycap"), Fill(2, 2, 2, 7), name, 25);
}

void AddDesktopControls(Widget row) {
    auto& move = AddControlCard(row, "Tutorial_MOVE", 156);
    AddKey(move, "W", {0, 24});
    AddKey(move, "A", {-48, -24});
    AddKey(move, "S", {0, -24});
    AddKey(move, "D", {48, -24});
    auto& look = AddControlCard(row, "Tutorial_LOOK");
    AddIcon(look, TopBand(58), "ui/icon_eye", palette::Ink);
    AddLabel(look, BottomBand(34), Term("Tutorial_MOUSE"), 24, palette::Teal);
    AddIcon(AddControlCard(row, "Tutorial_USE"), Fill(6), "ui/mouse_left", palette::Ink);
    AddIcon(AddControlCard(row, "Tutorial_THROW"), Fill(6), "ui/mouse_right", palette::Ink);
    AddKey(AddControlCard(row, "Tutorial_SPRINT"), "Shift", {}, 92);
    AddKey(AddControlCard(row, "Tutorial_CROUCH"), "C");
    AddKey(AddControlCard(row, "Tutorial_ZOOM"), "Z");
    AddKey(AddControlCard(row, "Tutorial_PAUSE"), "P");
}

void AddTouchControls(Widget row) {
    constexpr float width = 158;
    auto& stick = AddIcon(AddControlCard(row, "Tutorial_MOVE", width), Fill(), "ui/joystick_base", palette::Ink);
    AddIcon(stick, Fill(24), "ui/joystick_knob");
    auto& look = AddControlCard(row, "Tutorial_LOOK", width);
    AddIcon(look, TopBand(58), "ui/icon_eye", palette::Ink);
    AddLabel(look, BottomBand(34), Term("Tutorial_DRAG"), 24, palette::Teal);
    for (const auto& [term, icon] : {std::pair{"Tutorial_USE", "ui/icon_hand"},
                                     {"Tutorial_THROW", "ui/icon_throw"},
                                     {"Tutorial_SPRINT", "ui/icon_sprint"},
                                     {"Tutorial_CROUCH", "ui/icon_crouch"}}) {
        AddIcon(AddIcon(AddControlCard(row, term, width), Fill(), "ui/circle", palette::Ink), Fill(18), icon);
    }
}

void AddWelcome(Widget screen, TutorialManager& tutorial) {
    const Popup popup = AddPopup(screen, "Welcome", Term("Tutorial_WELCOME"), {1060, 630});
    tutorial.BlockInteraction = popup.Root.Find("Dimmer").Require<Image>();
    tutorial.Tutorial_Welcome = popup.Window.Owner().Add<CanvasGroup>();

    AddIcon(popup.Body, At(anchor::TopLeft, {}, {300, 176}), "ui/logo");
    AddLabel(popup.Body, At(anchor::TopLeft, {326, 0}, {570, 176}), Term("Tutorial_WELCOME_TEXT"), 31, palette::Ink,
             anchor::Left);
    AddIcon(popup.Body, At(anchor::TopRight, {0, -42}, {92, 92}), "ui/tutorial_arrow");

    AddLabel(popup.Body, TopBand(40, 186), Term("Tutorial_CONTROLS"), 28, palette::Teal);
    auto& controls = AddRow(popup.Body, TopBand(150, 230), 9);
    application::Facts().IsMobile ? AddTouchControls(controls) : AddDesktopControls(controls);

    auto& start = AddButton(popup.Body, At(anchor::Bottom, {}, {380, 92}), Term("Tutorial_LETS_START"),
                            palette::Lettuce, "ui/icon_play");
    Named("LetsStart", start).OnClick.Add(tutorial, &TutorialManager::OnClickButton_Tutorial_Welcome_OK);
}

}  // namespace

void AddTutorial(const GameScene& scene) {
    auto& tutorial = scene.Manager<TutorialManager>();
    AddArrows(scene, tutorial);
    for (SauceBottle* bottle : scene::FindAll<SauceBottle>()) tutorial.ListSauceBottles.push_back(bottle);

    auto& screen = AddScreen("Tutorial", sort_order::Tutorial);
    tutorial.Canvas_Tutorial = screen.Owner();
    const Object& till = scene.Restaurant.Find("Station_register");
    tutorial.Tutorial_CashRegister_NewOrder =
        AddRegisterHint(screen, till.Find("NewOrder"), "Tutorial_REGISTER_NEW_ORDER", anchor::Bottom);
    tutorial.Tutorial_CashRegister_BasicBurger =
        AddRegisterHint(screen, till.Find("BasicBurger"), "Tutorial_REGISTER_BASIC_BURGER", anchor::Right);
    tutorial.Tutorial_CashRegister_ConfirmOrder =
        AddRegisterHint(screen, till.Find("ConfirmOrder"), "Tutorial_REGISTER_CONFIRM", anchor::Left);
    AddWelcome(screen, tutorial);
}

}  // namespace scenes
