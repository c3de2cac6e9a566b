#pragma once

#include "engine/ui/canvas.h"
#include "game/core/prelude.h"

namespace game {

/// The main menu, and the play menu behind its first button.
class MenuManager : public Component {
public:
    static inline Ref<MenuManager> instance;

    Ref<CanvasGroup> CanvasGroup_AllMenu, CanvasGroup_MainMenu, CanvasGroup_PLAYMenu;
    Ref<Object> Button_Continue, Popup_LostProgressNewGame;

    void OnCreate() override;
    void OnStart() override { Start(Open()); }

    void SetMainCanvasGroupIsShowing(bool isShowing) { CanvasGroup_AllMenu->SetShown(isShowing); }
    /// The day and whether it may be continued, read again when the save changes under the menu.
    void ReadSavedProgress();

    void MainMenu_OnClickButton_PLAY();
    void MainMenu_OnClickButton_OPTIONS();
    void PlayMenu_OnClickButton_CONTINUE();
    void PlayMenu_OnClickButton_NEW_GAME();
    void PlayMenu_OnClickButton_BACK();
    void PopupNewGameConfirmation_OnClickButton_YES();
    void PopupNewGameConfirmation_OnClickButton_NO();

private:
    Routine Open();
    Routine Launch();
    void SetPlayMenuIsShowing(bool isShowing);
    void HideForPopup();

    bool hasPlayedEnoughForContinue = false;
};

}  // namespace game
