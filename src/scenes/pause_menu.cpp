/*
 * Builds the pause button and the pause menu with its four choices, and wires their clicks to
 * PauseManager. Both screens hang under the manager's own object, and the manager receives the
 * roots it needs to show or hide them.
 */
#include "engine/platform/application.h"
#include "game/frontend/pause_manager.h"
#include "scenes/front_end.h"

namespace scenes {

void AddPauseMenu(const GameScene& scene) {
    auto& pause = scene.Manager<PauseManager>();
    pause.Owner().Add<AudioSource>();
    pause.Click_Select = LoadClip("ui/click_select");

    Canvas& screen = AddScreen("Pause", sort_order::Pause, &pause.Owner());
    pause.CanvasPause = screen.Owner();
    Button& open = AddRoundButton(screen, At(anchor::TopRight, {-16, -14}, {76, 76}), "ui/icon_pause");
    // The continue button has the same shortcut, so one key both opens and leaves the menu.
    open.Shortcut = Key::P;
    open.OnClick.Add(pause, &PauseManager::OnClick_Button_Pause);
    pause.Button_Pause = open.Owner();

    // On a canvas of its own, so that hiding the button can never hide an open menu.
    const Popup menu = AddPopup(AddScreen("Pause menu", sort_order::Pause, &pause.Owner()), "Paused",
                                Term("PauseMenu_PAUSED"), {560, 530});
    pause.PauseMenu = menu.Root;
    Layout& list = AddColumn(menu.Body, Fill(), 16);
    // The order of the calls is the order in the column. The button is returned so that the caller
    // can still give it a shortcut.
    const auto add = [&](const char* term, Color accent, const char* icon, auto handler) -> Button& {
        Button& button = AddButton(list, Sized(480, 84), Term(term), accent, icon);
        button.OnClick.Add(pause, handler);
        return button;
    };
    Button& resume =
        add("PauseMenu_CONTINUE", palette::Lettuce, "ui/icon_play", &PauseManager::OnClick_Button_Continue);
    resume.Shortcut = Key::P;
    add("PauseMenu_OPTIONS", palette::Teal, "ui/icon_gear", &PauseManager::OnClick_Button_Options);
    add("PauseMenu_RESTART_DAY", palette::Teal, "ui/icon_reset", &PauseManager::OnClick_RestartDay);
    add("PauseMenu_QUIT", palette::Tomato, "ui/icon_exit", &PauseManager::OnClick_Button_Quit);

    // Only the key caps may follow this return; whatever a phone needs too belongs above it.
    if (application::Facts().IsMobile) return;
    AddKeyCap(open, Key::P);
    AddKeyCap(resume, Key::P);
}

}  // namespace scenes
