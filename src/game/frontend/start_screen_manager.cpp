/*
 * Carries the start screen from its opening fade to the loading of the menu scene. Open waits,
 * then starts GoOnToMenu directly in a debug build or play test, and otherwise from the callback
 * given to the ads service. GoOnToMenu sets the consent check going but does not wait for its
 * answer, which is passed to the ads service whenever it comes.
 */
#include "game/frontend/start_screen_manager.h"

#include "engine/animation/tween.h"
#include "engine/platform/application.h"
#include "engine/services/services.h"
#include "game/core/fade_manager.h"
#include "game/core/global_variables.h"
#include "game/core/loading_screen_manager.h"
#include "game/core/small_managers.h"

namespace game {
namespace {

void OnConsentFormDismissed(const std::string& error) {
    if (!error.empty()) return log::Error("{}", error);
    const bool isObtained = OutsideServices().Consent->Status() == ConsentStatus::Obtained;
    Ads().SetConsentMetadata("gdpr.consent", isObtained);
    Ads().SetConsentMetadata("privacy.consent", isObtained);
}

/// The form may be answered long after the start screen has gone, so the answer goes to something that lasts.
void CheckConsent(Component& lasting) {
    // An error ends the chain here, so the form is asked for only after a successful update.
    const auto onUpdated = [&lasting](const std::string& error) {
        if (!error.empty()) return log::Error("{}", error);
        OutsideServices().Consent->ShowFormIfRequired({lasting, OnConsentFormDismissed});
    };
    OutsideServices().Consent->UpdateInformation({lasting, onUpdated});
}

}  // namespace

Routine StartScreenManager::Open() {
    GlobalVariablesManager::CurrentGameState = GameState::StartScreen;
    FadeManager::instance->Start_FirstFadeToWhite();
    application::SetFrameRateCap(60);
    co_await Seconds{1.2f};

    if (application::Facts().IsDebugBuild || PlayTestManager::instance) {
        Start(GoOnToMenu());
    } else {
        Ads().Start({*this, [this] { Start(GoOnToMenu()); }});
    }
}

Routine StartScreenManager::GoOnToMenu() {
    CheckConsent(*LoadingScreenManager::instance);
    tween::Fade(*this, *LoadingCircle, 0, 0.5f);
    // As long as the fade above, so the circle has gone before the scene changes.
    co_await Seconds{0.5f};
    LoadingScreenManager::instance->LoadMenuScene();
}

}  // namespace game
