/*
 * Runs the menu from its fade-in to the loading of the game scene. One canvas group holds the
 * whole menu and fades or hides as a unit, while two groups inside it swap between the main and
 * play pages. Saved progress decides whether Continue is offered and whether New Game must ask
 * first. Every path into the game ends in the same closing fade.
 */
#include "game/frontend/menu_manager.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "game/core/ads.h"
#include "game/core/audio_manager.h"
#include "game/core/fade_manager.h"
#include "game/core/global_variables.h"
#include "game/core/loading_screen_manager.h"
#include "game/core/saves.h"
#include "game/frontend/options_manager.h"

namespace game {

void MenuManager::OnCreate() {
    instance = this;
    GlobalVariablesManager::CurrentGameState = GameState::Menu;
    input::SetCursor(CursorMode::Free);
}

Routine MenuManager::Open() {
    // Runs as a routine of its own, so the menu doesn't wait for the ads service.
    if (WantsAds()) Start(ShowBannerWhenStarted());
    for (CanvasGroup* group : {CanvasGroup_AllMenu, CanvasGroup_MainMenu, CanvasGroup_PLAYMenu}) group->SetShown(false);
    Popup_LostProgressNewGame->SetActive(false);
    FadeManager::instance->Start_FirstFadeToWhite();
    AudioManager::instance->PlayMusic_Menu();
    ReadSavedProgress();
    co_await Seconds{2};

    // Picks the main page while the group around it is still hidden, so the fade reveals only that
    // page.
    SetPlayMenuIsShowing(false);
    tween::To(*this, *CanvasGroup_AllMenu, &CanvasGroup::Alpha, 1, 1.2f);
    co_await Seconds{0.5f};
    // Comes half a second into a fade of 1.2, so clicks are taken for the last 0.7 seconds of it.
    CanvasGroup_AllMenu->Interactable = CanvasGroup_AllMenu->BlocksRaycasts = true;
}

void MenuManager::ReadSavedProgress() {
    GlobalVariablesManager::CurrentDayNumber = SavedDayNumber();
    hasPlayedEnoughForContinue = Saves().Load(Key_hasPlayedEnoughForContinue, false);
    Button_Continue->SetActive(hasPlayedEnoughForContinue);
}

void MenuManager::SetPlayMenuIsShowing(bool isShowing) {
    CanvasGroup_MainMenu->SetShown(!isShowing);
    CanvasGroup_PLAYMenu->SetShown(isShowing);
}

// A fade left running would go on raising Alpha and bring the menu back behind the popup.
void MenuManager::HideForPopup() {
    // The buttons work before the menu has finished fading in.
    tween::StopAll(*CanvasGroup_AllMenu);
    SetMainCanvasGroupIsShowing(false);
}

void MenuManager::MainMenu_OnClickButton_PLAY() {
    AudioManager::instance->Click_Select->Play();
    SetPlayMenuIsShowing(true);
    Button_Continue->SetActive(hasPlayedEnoughForContinue);
}

void MenuManager::MainMenu_OnClickButton_OPTIONS() {
    AudioManager::instance->Click_Select->Play();
    HideForPopup();
    OptionsManager::instance->OpenOptionsMenu();
}

void MenuManager::PlayMenu_OnClickButton_BACK() {
    AudioManager::instance->Click_Select->Play();
    SetPlayMenuIsShowing(false);
}

void MenuManager::PlayMenu_OnClickButton_CONTINUE() {
    AudioManager::instance->Click_Confirm->Play();
    Start(Launch());
}

void MenuManager::PlayMenu_OnClickButton_NEW_GAME() {
    // With no progress to lose, this skips the warning and deletes nothing.
    if (!hasPlayedEnoughForContinue) return PlayMenu_OnClickButton_CONTINUE();
    AudioManager::instance->Click_Confirm->Play();
    AudioManager::instance->PopupShow->Play();
    Popup_LostProgressNewGame->SetActive(true);
    HideForPopup();
}

void MenuManager::PopupNewGameConfirmation_OnClickButton_YES() {
    AudioManager::instance->Click_Confirm->Play();
    DeleteSavedGame();
    // The day number and the Continue flag still hold the deleted save's values until they are
    // read again.
    ReadSavedProgress();
    Popup_LostProgressNewGame->SetActive(false);
    Start(Launch());
}

void MenuManager::PopupNewGameConfirmation_OnClickButton_NO() {
    AudioManager::instance->Click_Select->Play();
    Popup_LostProgressNewGame->SetActive(false);
    SetMainCanvasGroupIsShowing(true);
}

Routine MenuManager::Launch() {
    // Stops further clicks during the fade, which could otherwise start a second launch.
    CanvasGroup_AllMenu->BlocksRaycasts = false;
    tween::To(*this, *CanvasGroup_AllMenu, &CanvasGroup::Alpha, 0, 1);
    co_await Seconds{1};
    LoadingScreenManager::instance->LoadGameScene();
}

}  // namespace game
