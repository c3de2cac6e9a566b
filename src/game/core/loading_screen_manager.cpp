/*
 * Swaps scenes in one timed routine: cover the screen, offer the review and the advert in a store
 * build, load the scene, then uncover it and start the day if the game was asked for.
 * isInLoadingScreen stays set from the request to the very end, and PlayerDataManager refuses to
 * save while it is.
 */
#include "game/core/loading_screen_manager.h"

#include "engine/animation/tween.h"
#include "engine/scene/scenes.h"
#include "game/core/ads.h"
#include "game/core/audio_manager.h"
#include "game/core/fade_manager.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/core/saves.h"
#include "game/core/small_managers.h"
#include "game/frontend/in_app_review_manager.h"
#include "game/player/radio.h"

namespace game {
namespace {

constexpr const char* Key_ReviewShown = "InAppReviewPopupAlreadyShown";

}  // namespace

void LoadingScreenManager::OnCreate() { BecomePersistentInstance(*this); }

void LoadingScreenManager::OnStart() {
    CanvasGroup_LoadingScreen->Owner().SetActive(false);
    CanvasGroup_LoadingScreen->Alpha = 0;
    InAppReviewPopupAlreadyShown = Saves().Load(Key_ReviewShown, false);
}

void LoadingScreenManager::LoadGameScene() {
    isLoadingMenu = false;
    BeginChange("Game");
}

void LoadingScreenManager::LoadMenuScene() {
    isLoadingMenu = true;
    BeginChange("Menu");
}

void LoadingScreenManager::BeginChange(std::string sceneName) {
    isInLoadingScreen = true;
    // Without this an earlier change would go on running and load its own scene as well.
    change.Stop();
    change = Start(LoadingScene(std::move(sceneName)));
}

Routine LoadingScreenManager::LoadingScene(std::string sceneName) {
    if (GlobalVariablesManager::CurrentGameState == GameState::InGame) {
        FadeManager::instance->FadeToBlack(1);
        // Real time is used up to the reset of the time scale, as the game may be left while its
        // clock stands still.
        co_await RealSeconds{1};
    }
    CanvasGroup_LoadingScreen->Alpha = 0;
    CanvasGroup_LoadingScreen->Owner().SetActive(true);
    tween::To(*this, *CanvasGroup_LoadingScreen, &CanvasGroup::Alpha, 1, 0.5f).OnRealTime();
    co_await RealSeconds{0.5f};

    time::SetScale(1);
    if (IsStoreBuild()) {
        // EndOfDay has already raised the number. Finishing day 1 arrives here with 2, enough for
        // an advert; the review request needs 3.
        const int day = GlobalVariablesManager::CurrentDayNumber;
        if (!InAppReviewPopupAlreadyShown && day > 2) Start(ShowInAppReviewIfPossible());
        if (day > 1 && Ads().IsInterstitialAvailable()) Ads().ShowInterstitial();
    }
    co_await NextFrame{};

    if (Radio::instance) Radio::instance->FadeOutRadio();
    co_await Seconds{0.5f};
    scene::Load(sceneName);
    co_await Seconds{0.5f};

    if (!isLoadingMenu) AudioManager::instance->StopMusic_Menu();
    FadeManager::instance->FadeToBlack(1);
    co_await Seconds{1.5f};

    CanvasGroup_LoadingScreen->Owner().SetActive(false);
    // Started on the GameManager, so the routine belongs to the new scene's object and not to this
    // lasting one.
    if (!isLoadingMenu) GameManager::instance->Start(GameManager::instance->StartGame());
    co_await Seconds{1};
    isInLoadingScreen = false;
}

Routine LoadingScreenManager::ShowInAppReviewIfPossible() {
    // The request belongs to the scene being left: should that end first, it counts as made all the same.
    InAppReviewManager& review = *InAppReviewManager::instance;
    const RoutineHandle request = review.Start(review.ShowPopup_InAppReview());
    co_await request;
    // Marked only after the request has ended. If the program closes before that, nothing is
    // stored and a later loading screen may ask again.
    InAppReviewPopupAlreadyShown = true;
    Saves().Save(Key_ReviewShown, true);
    co_await Seconds{0.3f};
}

}  // namespace game
