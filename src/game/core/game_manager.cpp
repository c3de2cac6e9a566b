/*
 * Takes a day from the loaded scene to its first customers through a chain of routines. OnStart
 * hides the panels and starts Initialize, which a frame later starts StartGame, or leaves that to
 * others if the game state is already set. StartGame places the player and reveals the scene,
 * StartDay loads the saved data and chooses between tutorial and play, and PreparePlayerAndUI
 * frees the player and sets the orders and customers going. Beside that chain stand the warnings,
 * the HUD's visibility, teleports and the paced ads.
 */
#include "game/core/game_manager.h"

#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/text/localization.h"
#include "game/core/ads.h"
#include "game/core/debug_manager.h"
#include "game/core/fade_manager.h"
#include "game/core/global_variables.h"
#include "game/core/player_data_manager.h"
#include "game/customers/customers_manager.h"
#include "game/frontend/options_manager.h"
#include "game/frontend/pause_manager.h"
#include "game/orders/orders_manager.h"
#include "game/player/mouse_look.h"
#include "game/player/player_manager.h"
#include "game/player/player_movement.h"
#include "game/player/radio.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

using Globals = GlobalVariablesManager;

void GameManager::OnCreate() {
    // A plain assignment, unlike the persistent managers: each new GameManager takes the place of
    // the last.
    instance = this;
    Globals::CurrentPlatform = application::Facts().IsMobile ? Platform::Mobile : Platform::Testing_PC_Mobile;
}

void GameManager::OnStart() {
    Globals::MainCamera = Camera::Main();
    OptionsManager::instance->ApplySensitivity();
    SetCanvasInGameControls_IsShowing(false);
    SetCanvasInGameHUDInfos_IsShowing(false);
    for (Object* panel : {WarningPromptUI, Popup_GoHome, Popup_DayReport, EndOfDay_PanelParent})
        panel->SetActive(false);
    Start(Initialize());
}

Routine GameManager::Initialize() {
    co_await NextFrame{};
    Ads_CanShowInterstitial = Ads_CanShowInterstitial_Pause = true;
    OnInitialize();
    if (Globals::CurrentGameState == GameState::None) Start(StartGame());
}

Routine GameManager::StartGame() {
    if (PlayTestManager::instance) {
        Ads().SetRemoveAds(true);
    } else if (application::Facts().IsMobile && application::Facts().HasNetwork) {
        Start(ShowBannerWhenStarted());
    }
    if (Globals::CurrentGameState != GameState::None) TeleportPlayerToStart();
    co_await NextFrame{};

    FadeManager::instance->Start_FirstFadeToWhite();
    PlayerManager::instance->SetPlayerMovement(false);
    if (Globals::CurrentGameState == GameState::None) {
        // IsOn would not do here, since it gives false without a DebugManager, and that is a case
        // in which the player must be moved. With one present and the switch off, the player stays
        // where the scene has them.
        if (!DebugManager::instance || DebugManager::instance->StartGameFromBeginning) TeleportPlayerToStart();
        co_await NextFrame{};
    } else if (Globals::CurrentGameState == GameState::Menu) {
        TeleportPlayerToStart();
    }

    // DebugManager's delivery at the start polls for this state before it delivers.
    Globals::CurrentGameState = GameState::InGame;
    if (!DebugManager::IsOn(&DebugManager::MuteRadio) && Radio::instance && !Radio::instance->GetisRadioOn()) {
        Radio::instance->TurnOnRadio();
    }
    Start(StartDay());
    co_await Seconds{3};
    PlayerMovement::instance->EnableCanPlayLandingAudio();
}

Routine GameManager::StartDay() {
    PlayerDataManager::instance->LoadPlayerData();
    // The forced day is applied after the load, so that the loaded data cannot replace it, and the
    // text is then brought up to date.
    if (DebugManager::IsOn(&DebugManager::ForceDayNumber)) {
        Globals::CurrentDayNumber = DebugManager::instance->Debug_CustomDayNumber;
        PlayerDataManager::instance->Update_CurrentDay_Text();
    }
    co_await NextFrame{};

    // A first day resumed part of the way through, say at order index 3, goes straight to play.
    const bool needsTutorial = Globals::IsFirstDay() && OrdersManager::instance->CurrentIndexOrders == 0 &&
                               !DebugManager::IsOn(&DebugManager::AlwaysSkipTutorial);
    if (needsTutorial) {
        // On this branch StartDay leaves the player frozen, as StartGame had them, and starts no
        // orders; both wait for a call to PreparePlayerAndUI.
        TutorialManager::instance->StartTutorial();
    } else {
        PreparePlayerAndUI();
    }
    if (Globals::IsFirstDay())
        TutorialManager::instance->RegisterEventsForTutorial_RefillContainer_WithDeliveryPackage();
}

void GameManager::PreparePlayerAndUI() {
    SetPlayerIsFree(true);
    SetCanvasInGameHUDInfos_IsShowing(true);
    Start(StartOrdersAndCustomers());
}

Routine GameManager::StartOrdersAndCustomers() {
    co_await Seconds{1};
    // The order matters: the day's list exists before mid-day saves are allowed, and both come
    // before the first customer.
    OrdersManager::instance->InitializeOrdersListForTheDay();
    PlayerDataManager::instance->AllowMidDaySaves();
    if (DebugManager::instance) {
        co_await NextFrame{};
    } else {
        co_await Seconds{2};
    }
    CustomersManager::instance->StartCustomerSpawningForTheDay();
}

void GameManager::ShowWarningPrompt(std::string text, float seconds) {
    // Without this, the earlier warning's routine would shrink the new one too soon. If a 5-second
    // warning were replaced after 4 seconds, the new one would vanish a second later.
    Coroutine_ShowWarningPrompt.Stop();
    Coroutine_ShowWarningPrompt = Start(RunWarningPrompt(std::move(text), seconds));
}

Routine GameManager::RunWarningPrompt(std::string text, float seconds) {
    WarningPromptUI->SetLocalScale(0);
    WarningPrompt_Text->Text = text;
    WarningPromptUI->SetActive(true);
    tween::Scale(*this, *WarningPromptUI, 1, 0.2f);
    // The time includes the growth, so a warning of 2 seconds stands at full size for about 1.8
    // and then shrinks for 0.3. The object stays active at scale 0.
    co_await Seconds{seconds};
    tween::Scale(*this, *WarningPromptUI, 0, 0.3f);
}

void GameManager::SetCanvasInGameControls_IsShowing(bool isShowing) {
    CanvasGroup_InGameUI_Notices->SetShown(isShowing);
    CanvasGroup_InGameUI_Controls->SetShown(isShowing);
    // Set after SetShown, so that this opacity has the last word.
    if (isShowing) CanvasGroup_InGameUI_Controls->Alpha = 0.6f;
}

void GameManager::SetCanvasInGameHUDInfos_IsShowing(bool isShowing) {
    CanvasGroup_InGameUI_HUDInfos->SetShown(isShowing);
}

void GameManager::SetControlsAndPauseAreShowing(bool areShowing) {
    SetCanvasInGameControls_IsShowing(areShowing);
    PauseManager::instance->SetButtonPauseIsShowing(areShowing);
}

void GameManager::SetPlayerIsFree(bool isFree) {
    PlayerManager::instance->SetPlayerMovement(isFree);
    SetControlsAndPauseAreShowing(isFree);
}

void GameManager::TeleportPlayerToPositionAndRotation(Vec3 position, const Quat& rotation) {
    auto& mover = Player->Require<CharacterMover>();
    // The mover and the head are off during the jump, so neither acts on the player between the
    // two poses. Both are on afterwards, whatever they were before.
    mover.SetEnabled(false);
    MouseLook::instance->SetPlayerHeadMovement(false);
    Player->SetPose(position, rotation);
    MouseLook::instance->SetPlayerHeadMovement(true);
    mover.SetEnabled(true);
}

void GameManager::TeleportPlayerToStart() {
    TeleportPlayerToPositionAndRotation(StartSpawn->Position(), StartSpawn->Rotation());
    // A teleport frees the head, which would then follow the cursor across the welcome popup.
    MouseLook::instance->SetPlayerHeadMovement(false);
}

void GameManager::StartInterstitialIfWanted() {
    if (WantsAds()) Start(ShowInterstitial());
}

Routine GameManager::ShowInterstitial() {
    if (!Ads_CanShowInterstitial || !Ads().IsInterstitialAvailable()) co_return;
    // Lowered before the first wait, so a second request during the fade ends at the test above.
    Ads_CanShowInterstitial = false;
    time::SetScale(0);
    FadeManager::instance->FadeToBlack(0.2f);
    // Time stands still from here until the scale is set back, so these waits count real seconds.
    // Half a second covers the 0.2-second fade.
    co_await RealSeconds{0.5f};

    Ads_CanShowInterstitial_Pause = false;
    Ads().ShowInterstitial();
    co_await RealSeconds{0.2f};

    time::SetScale(1);
    FadeManager::instance->FadeToWhite(0.2f);
    // This wait counts game time, so a pause lengthens the gap between ads.
    co_await Seconds{Ads_DelayInSecBeforeNextInterstitial};
    Ads_CanShowInterstitial = true;
}

std::string GameManager::GetCorrect_CurrentDay_String() {
    // Chinese puts the number between two characters, so day 3 reads "第 3 天"; elsewhere the number
    // follows the translated text.
    if (OptionsManager::instance->CurrentLanguage == Languages::ChineseSimplified) {
        return fmt::format("第 {} 天", Globals::CurrentDayNumber);
    }
    return fmt::format("{} {}", Translate("Interface_CURRENT_DAY"), Globals::CurrentDayNumber);
}

}  // namespace game
