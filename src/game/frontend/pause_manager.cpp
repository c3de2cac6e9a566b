/*
 * Stops the game for the pause menu and leads from there back to play, to the options, to a
 * restarted day or to the main menu. Pausing sets the time scale to zero and frees the cursor, and
 * continuing undoes both. The options window hides this menu and reopens it on closing.
 */
#include "game/frontend/pause_manager.h"

#include "engine/input/input.h"
#include "game/core/ads.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/core/loading_screen_manager.h"
#include "game/core/player_data_manager.h"
#include "game/frontend/options_manager.h"

namespace game {

void PauseManager::OnCreate() {
    instance = this;
    AudioSource = Owner().Require<engine::AudioSource>();
}

void PauseManager::OnStart() {
    PauseMenu->SetActive(false);
    Button_Pause->SetActive(false);
}

// The button is off from OnStart until something shows it.
void PauseManager::SetButtonPauseIsShowing(bool isShowing) {
    CanvasPause->SetActive(isShowing);
    Button_Pause->SetActive(isShowing);
}

void PauseManager::OpenPauseMenu() { SetMenuIsOpen(true); }

// Leaves time and cursor alone, so coming back from the options keeps the game stopped and the
// remembered cursor intact.
void PauseManager::SetMenuIsOpen(bool isOpen) {
    Button_Pause->SetActive(!isOpen);
    PauseMenu->SetActive(isOpen);
    GameManager::instance->SetCanvasInGameControls_IsShowing(!isOpen);
    GameManager::instance->SetCanvasInGameHUDInfos_IsShowing(!isOpen);
}

void PauseManager::OnClick_Button_Pause() {
    CountPauseForAds();
    time::SetScale(0);
    // Must be read before the cursor is freed, since Continue restores this mode.
    cursorInPlay = input::Cursor();
    input::SetCursor(CursorMode::Free);
    AudioSource->PlayOneShot(Click_Select);
    OpenPauseMenu();
}

// The count runs 1, then 2 which resets to 0, so an ad can appear on the first, third and fifth
// pause. Pauses while ads aren't allowed don't count.
void PauseManager::CountPauseForAds() {
    if (!GameManager::instance->Ads_CanShowInterstitial_Pause) return;
    ++Count_PlayerEnterPause;
    if (Count_PlayerEnterPause == 1 && IsStoreBuild() && Ads().IsInterstitialAvailable()) Ads().ShowInterstitial();
    if (Count_PlayerEnterPause >= 2) Count_PlayerEnterPause = 0;
}

void PauseManager::OnClick_Button_Continue() {
    time::SetScale(1);
    input::SetCursor(cursorInPlay);
    AudioSource->PlayOneShot(Click_Select);
    SetMenuIsOpen(false);
}

void PauseManager::OnClick_Button_Options() {
    HideMenuWithClick();
    OptionsManager::instance->OpenOptionsMenu();
}

void PauseManager::OnClick_RestartDay() {
    HideMenuWithClick();
    Start(RestartDay());
}

void PauseManager::OnClick_Button_Quit() {
    HideMenuWithClick();
    Start(QuitToMenu());
}

void PauseManager::HideMenuWithClick() {
    PauseMenu->SetActive(false);
    AudioSource->PlayOneShot(Click_Select);
}

Routine PauseManager::RestartDay() {
    GlobalVariablesManager::isRestartingDayFromPause = true;
    // The save is put back before the scene loads, so the day doesn't restart from later progress.
    PlayerDataManager::instance->ResetSaveToStartOfDay();
    co_await NextFrame{};
    LoadingScreenManager::instance->LoadGameScene();
}

Routine PauseManager::QuitToMenu() {
    GlobalVariablesManager::isRestartingDayFromPause = false;
    PlayerDataManager::instance->SaveAllData(false);
    co_await NextFrame{};
    LoadingScreenManager::instance->LoadMenuScene();
}

}  // namespace game
