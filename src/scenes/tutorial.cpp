/*
 * Builds what guides a new player through the first order: arrows in the restaurant with markers
 * on the HUD, framed hints on the register's buttons, and a welcome popup with the steps and the
 * controls. AddTutorial makes the pieces and hands them to fields of TutorialManager. The way-home
 * arrow is not handed over; a callback here switches it each frame. The manager, the stations and
 * the sauce bottles must exist beforehand, since they are looked up once.
 */
#include "engine/animation/animator.h"
#include "engine/platform/application.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/kitchen/burger.h"
#include "game/tutorial/pointers.h"
#include "game/tutorial/tutorial_manager.h"
#include "scenes/game_scene.h"
#include "scenes/hud.h"

namespace scenes {
namespace {

/// Its marker goes on `markers`, the layer.
Object& AddArrow(Object& parent, Widget markers, const char* name, Vec3 tip) {
    Object& arrow = AddModel(parent.AddChild(name), "items/TutorialArrow");
    arrow.SetPosition(tip);
    arrow.Add<Animator>("tutorial_arrow");
    auto& marker = AddIcon(markers, Sized(96, 96), "ui/circle", palette::Ink);
    AddIcon(marker, Fill(), "ui/ring", palette::Mustard);
    AddIcon(marker, Fill(14), "ui/tutorial_arrow");
    marker.Owner().SetActive(false);
    auto& pointer = arrow.Add<TutorialArrow>();
    for (const MeshRenderer* mesh : arrow.GetAllBelow<MeshRenderer>()) {
        // Mesh bounds come in world space, so the inverse of the arrow's matrix brings them into
        // its own. The shape that gathers them then does not depend on where the arrow stands.
        pointer.Shape.Enclose(mesh->WorldBounds().Transformed(glm::inverse(arrow.LocalToWorld())));
    }
    pointer.Marker = RectOf(marker);
    // The layer must already have its component, so AddMarkerLayer has to run before the first
    // arrow is made.
    pointer.Layer = markers.Node.Require<MarkerLayer>();
    return arrow;
}

/// It shows when the first day is over, long after the tutorial's own arrows have gone.
void AddArrowHome(const GameScene& scene, Widget markers) {
    const Vec3 gate = scene.Restaurant.Find("GoHomeTrigger").Position();
    // Its parent is Managers and not the tutorial's group, so switching that group off does not
    // take it along.
    Object& arrow = AddArrow(scene.Managers, markers, "Arrow_WayHome", gate);
    arrow.SetActive(false);
    // Hung on the layer rather than on the arrow, which the callback itself switches off. Both
    // captures are references, so the arrow and the GameManager must last as long as the callback.
    EachFrame(markers, [&arrow, &day = scene.Manager<GameManager>()] {
        const bool isWalking = day.CanvasGroup_InGameUI_Controls->Alpha > 0;
        arrow.SetActive(day.canGoHome && isWalking && GlobalVariablesManager::IsFirstDay());
    });
}

/// It fills the screen, under the HUD's notices. Its markers keep clear of the HUD's panels and of the controls.
RectTransform& AddMarkerLayer(const GameScene& scene) {
    auto& markers = AddRect(*scene.Manager<GameManager>().CanvasGroup_InGameUI_Notices, "TutorialMarkers");
    markers.Owner().Add<MarkerLayer>().KeepClearOf = PanelsOverTheView(scene);
    return markers;
}

void AddArrows(const GameScene& scene, TutorialManager& tutorial) {
    Object& group = tutorial.Owner().AddChild("Grp_ArrowsTutorial");
    auto& markers = AddMarkerLayer(scene);
    const auto addAt = [&](const char* name, Vec3 tip) -> Object& { return AddArrow(group, markers, name, tip); };
    // The name does double duty: it finds the node in the restaurant that marks the spot, and it
    // names the new arrow.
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
    AddArrowHome(scene, markers);
}

/// A frame around one of the register's buttons, with a bubble at that side of it, `shift` away from its middle.
Object& AddRegisterHint(Widget screen, Object& button, const char* term, Vec2 side, Vec2 shift = {}) {
    auto& frame = Named(term, AddImage(screen, Sized(0, 0), "ui/outline", palette::Mustard));
    frame.Owner().Add<WidgetHighlight>().Target = RectOf(button);
    AddImage(frame, Fill(-4), "ui/outline", palette::Mustard);
    // Turns the anchor into a direction away from the button: Right (1, 0.5) gives (1, 0), Bottom
    // (0.5, 0) gives (0, -1).
    const Vec2 out = 2.0f * side - 1.0f;
    const Vec2 size{320, 90};
    // At lays the bubble inside the frame's edge, so it is pushed out by its own size plus 74. For
    // Bottom the offset is -164, and the bubble covers 74 to 164 units below the frame, which
    // leaves room for the arrow.
    auto& bubble = AddHudCard(frame, At(side, out * (size + 74.0f) + shift, size), palette::Mustard);
    AddLabel(bubble, Fill(14, 4, 14, 4), Term(term), 30);
    // The 80-unit arrow bridges that gap: pushed out by 76, it reaches 4 units into the frame and
    // 2 into the bubble.
    auto& arrow = AddIcon(frame, At(side, out * 76.0f + shift, {80, 80}), "ui/tutorial_arrow");
    // Top leaves the sprite as drawn, Right turns it to -90 degrees and Bottom gives half a turn.
    RectOf(arrow).Angle = glm::degrees(std::atan2(-out.x, out.y));
    return frame.Owner();
}

/// A card that names one control. Returns the room for its picture.
RectTransform& AddControlCard(Widget row, const char* term, float width = 111) {
    auto& card = AddCard(row, Sized(width, 150));
    AddLabel(card, BottomBand(36, 6, 6), Term(term), 26).Wraps = false;
    // The bottom margin of 46 clears the caption, which covers 6 to 42 units from the card's lower
    // edge. A card of the default width leaves a picture of 95 by 92.
    return AddRect(card, "Picture", Fill(8, 12, 8, 46));
}

void AddKey(Widget picture, const char* name, Vec2 offset = {}, float width = 46) {
    AddLabel(AddImage(picture, At(anchor::Center, offset, {width, 46}), "ui/keycap"), Fill(2, 2, 2, 7), name, 25);
}

void AddDesktopControls(Widget row) {
    // At 166 the card leaves 150 units for three keys of 46 set 48 apart, which take 142. With
    // eight more cards of 111 and eight gaps of 10 the row comes to 1134, just inside the 1136 of
    // the popup's body.
    auto& move = AddControlCard(row, "Tutorial_MOVE", 166);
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
    AddKey(AddControlCard(row, "Button_QUIT"), "Esc", {}, 72);
}

void AddTouchControls(Widget row) {
    // Six cards of 180 and five gaps of 10 make 1130, within the same 1136.
    constexpr float width = 180;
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

/// One step of the first order: its number, pictures of what it takes, and what to do.
void AddStep(Widget row, int number, std::initializer_list<const char*> pictures) {
    auto& card = AddCard(row, Sized(274, 190), color::White);
    auto& badge = AddIcon(card, At(anchor::TopLeft, {10, -10}, {42, 42}), "ui/circle", palette::Teal);
    AddLabel(badge, Fill(), std::to_string(number), 28, color::White);
    auto& shelf = AddRow(card, TopBand(76, 6), 4);
    for (const char* picture : pictures) AddIcon(shelf, Sized(76, 76), picture);
    // The number also picks the text, so step 3 needs the term Tutorial_STEP_3. The band begins 82
    // units below the card's top, right where the row of pictures ends.
    AddLabel(card, BottomBand(104, 4, 10), Term("Tutorial_STEP_" + std::to_string(number)), 25);
}

void AddWelcome(Widget screen, TutorialManager& tutorial) {
    const Popup popup = AddPopup(screen, "Welcome", Term("Tutorial_WELCOME"), {1200, 656});
    popup.Window.AnchoredPosition.y = -20;
    tutorial.BlockInteraction = popup.Root.Find("Dimmer").Require<Image>();
    tutorial.Tutorial_Welcome = popup.Window.Owner().Add<CanvasGroup>();

    AddLabel(popup.Body, TopBand(64, -12, 70), Term("Tutorial_WELCOME_TEXT"), 31);
    for (const Vec2 corner : {anchor::TopLeft, anchor::TopRight}) {
        AddIcon(popup.Body, At(corner, {0, 12}, {64, 64}), "ui/tutorial_arrow");
    }
    // The rows are placed by hand in a body 524 units high: steps from 62 to 252, controls from
    // 268 to 418, the button from 432 to the bottom. A taller row means moving what follows.
    auto& steps = AddRow(popup.Body, TopBand(190, 62), 12);
    AddStep(steps, 1, {"icons/menu_BasicBurger", "ui/coin"});
    AddStep(steps, 2, {"icons/Buns", "icons/Beef_Patty"});
    AddStep(steps, 3, {"icons/SauceKetchup"});
    AddStep(steps, 4, {"icons/Packaging_Burger_Box"});

    auto& controls = AddRow(popup.Body, TopBand(150, 268), 10);
    application::Facts().IsMobile ? AddTouchControls(controls) : AddDesktopControls(controls);

    auto& start = AddButton(popup.Body, At(anchor::Bottom, {}, {380, 92}), Term("Tutorial_LETS_START"),
                            palette::Lettuce, "ui/icon_play");
    // Replaces the name that AddButton gave, which would be the term's key.
    Named("LetsStart", start).OnClick.Add(tutorial, &TutorialManager::OnClickButton_Tutorial_Welcome_OK);
}

}  // namespace

void AddTutorial(const GameScene& scene) {
    auto& tutorial = scene.Manager<TutorialManager>();
    AddArrows(scene, tutorial);
    // Takes the bottles that are in the scene now; one added later would be missing from the list.
    for (SauceBottle* bottle : scene::FindAll<SauceBottle>()) tutorial.ListSauceBottles.push_back(bottle);

    auto& screen = AddScreen("Tutorial", sort_order::Tutorial);
    tutorial.Canvas_Tutorial = screen.Owner();
    const Object& till = scene.Restaurant.Find("Station_register");
    tutorial.Tutorial_CashRegister_NewOrder =
        AddRegisterHint(screen, till.Find("NewOrder"), "Tutorial_REGISTER_NEW_ORDER", anchor::Bottom);
    tutorial.Tutorial_CashRegister_BasicBurger =
        AddRegisterHint(screen, till.Find("BasicBurger"), "Tutorial_REGISTER_BASIC_BURGER", anchor::Right);
    // The shift moves the bubble and its arrow 62 units left; the frame stays on the button.
    tutorial.Tutorial_CashRegister_ConfirmOrder =
        AddRegisterHint(screen, till.Find("ConfirmOrder"), "Tutorial_REGISTER_CONFIRM", anchor::Top, {-62, 0});
    AddWelcome(screen, tutorial);
}

}  // namespace scenes
