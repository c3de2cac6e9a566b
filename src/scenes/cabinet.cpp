/*
 * Fits out the restaurant's arcade cabinet: puts the falling-blocks game on the station, connects
 * it to the shared controls and adds an overlay with exit and play-again buttons. What is on
 * screen then follows OnUseChanged, which hides the HUD while the cabinet is in use and shows it
 * again afterwards. On a phone some thumb controls are lent to the game, elsewhere their whole
 * canvas is hidden. The managers and the HUD canvases must exist before AddCabinet runs.
 */
#include "scenes/cabinet.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data.h"
#include "game/arcade/arcade_manager.h"
#include "game/arcade/input_controller.h"
#include "scenes/controls.h"
#include "scenes/game_scene.h"
#include "scenes/items.h"

namespace scenes {
namespace {

/// As wide as the margin beside the cabinet's screen allows.
constexpr float SideWidth = 196;

// Four cards of 86 and three gaps of 10 make 374, just inside the 376 that a height of 392 leaves
// after a margin of 8 at both ends. A fifth move needs a taller card.
void AddKeyLegend(Widget overlay) {
    const std::pair<const char*, std::vector<Key>> moves[] = {
        {"Interface_ARCADE_MOVE", {Key::A, Key::D, Key::Left, Key::Right}},
        {"Interface_ARCADE_TURN", {Key::W, Key::Up, Key::MouseLeft}},
        {"Interface_ARCADE_DROP", {Key::S, Key::Down}},
        {"Interface_ARCADE_HOLD", {Key::Shift, Key::MouseRight}}};
    auto& card = Named("Keys", AddCard(overlay, At(anchor::Left, {14, 0}, {SideWidth, 392}), palette::Cream));
    auto& list = AddColumn(card, Fill(8), 10);
    for (const auto& [term, keys] : moves) {
        auto& move = AddCard(list, Sized(SideWidth - 16, 86));
        AddLabel(move, TopBand(36, 2, 6), Term(term), 26);
        auto& caps = AddRow(move, BottomBand(40, 7), 4);
        for (const Key key : keys) AddKeyCap(caps, key, anchor::Center);
    }
}

void AddOverlay(ArcadeManager& arcade, Object& station) {
    Canvas& overlay = AddScreen("Overlay", sort_order::Station, &station);
    arcade.Canvas_ArcadeMachine = overlay;
    auto& exit = AddButton(overlay, At(anchor::TopLeft, {14, -14}, {SideWidth, 84}), Term("CashRegister_EXIT"),
                           palette::Mustard, "ui/icon_exit");
    Named("Exit", exit).OnClick.Add(arcade, &ArcadeManager::OnClickButton_Exit);
    auto& again = AddButton(overlay, At(anchor::Center, {0, -300}, {360, 88}), Term("Interface_ARCADE_PLAY_AGAIN"),
                            palette::Lettuce, "ui/icon_play");
    Named("PlayAgain", again).OnClick.Add(arcade, &ArcadeManager::OnClickButton_PlayAgain);
    again.Shortcut = Key::Enter;
    arcade.Button_PlayAgain = again.Owner();

    // Whatever follows is about keys and is left out on a phone. Anything that both need belongs
    // above this line.
    if (application::Facts().IsMobile) return;
    AddKeyCap(again, Key::Enter);
    AddKeyLegend(overlay);
}

/// Pausing and continuing switch the groups on a canvas, and so leave this alone.
void HideAtCabinet(ArcadeManager& arcade, Canvas& canvas) {
    arcade.OnUseChanged.Add(canvas, [&canvas](bool isInUse) { canvas.SetEnabled(!isInUse); });
}

/// Says what a borrowed button does at the cabinet, in place of its usual icon.
Object& AddButtonFace(Button& button, std::string_view icon, const char* term) {
    auto& face = AddRect(button, "CabinetFace");
    AddIcon(face, Share(Vec2(0.22f), Vec2(0.78f)), icon);
    AddHudLabel(face, At(anchor::Top, {0, 40}, {170, 38}), Term(term), 28);
    return face.Owner();
}

/// Of the thumb controls, leaves only the stick and the two buttons that play the game, at full strength.
void BorrowThumbControls(ArcadeManager& arcade, const Controls& controls) {
    // Sprint, crouch and zoom go away whole. Of the two interact buttons only the icons are
    // listed, because the buttons themselves play the game.
    const std::vector<Ref<Object>> walking{controls.Sprint->Owner(), controls.Crouch->Owner(), controls.Zoom->Owner(),
                                           controls.Interact->Owner().Find("Icon"),
                                           controls.InteractAlt->Owner().Find("Icon")};
    const std::vector<Ref<Object>> playing{
        AddButtonFace(*controls.Interact, "ui/icon_reset", "Interface_ARCADE_TURN"),
        AddButtonFace(*controls.InteractAlt, "ui/icon_hand", "Interface_ARCADE_HOLD")};
    // Copies the lists and the group reference, since it is called long after this function has
    // returned.
    const auto show = [=, fading = controls.Group](bool isInUse) {
        fading->SetEnabled(!isInUse);
        for (Object* object : walking) object->SetActive(!isInUse);
        for (Object* object : playing) object->SetActive(isInUse);
    };
    // No change of use has been announced yet, so the walking state is set by hand; otherwise the
    // cabinet faces would show from the start.
    show(false);
    arcade.OnUseChanged.Add(arcade, show);
}

}  // namespace

void AddCabinet(const GameScene& scene) {
    Object& station = scene.Restaurant.Find("Station_cabinet");
    const auto& controls = scene.Manager<Controls>();
    auto& machine = AddTarget<ArcadeMachine>(station.Find("ArcadeMachine"));
    // Has to come before the next line: this call adds the InputController that Require then looks
    // up on the station.
    machine.ArcadeController = AddFallingBlocks(station);
    machine.InputController = station.Require<ArcadeMiniGames::InputController>();
    machine.InputController->Joystick_Movement = controls.Joystick;
    machine.InputController->Button_Interact = controls.Interact;
    machine.InputController->Button_Interact_Alt = controls.InteractAlt;

    machine.Camera_ArcadeMachine = AddView(station.Find("Camera_ArcadeMachine"));

    auto& arcade = scene.Manager<ArcadeManager>();
    AddOverlay(arcade, station);
    // Looks at the canvases once, so a HUD canvas created later would stay visible at the cabinet.
    for (Canvas* canvas : scene::FindAll<Canvas>()) {
        const bool isHud = canvas->SortOrder == sort_order::Hud || canvas->SortOrder == sort_order::Orders;
        if (isHud) HideAtCabinet(arcade, *canvas);
    }
    if (application::Facts().IsMobile) {
        BorrowThumbControls(arcade, controls);
    } else {
        // Not done on a phone, where the stick and two buttons on this canvas steer the game.
        HideAtCabinet(arcade, *controls.Canvas);
    }
}

}  // namespace scenes
