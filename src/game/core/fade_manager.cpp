/*
 * Fades a full-screen image to and from black. Each fade first goes through Show, which stops the
 * image's running tween and sets its starting colour.
 */
#include "game/core/fade_manager.h"

#include "engine/animation/tween.h"
#include "game/core/small_managers.h"

namespace game {

void FadeManager::OnCreate() {
    FadeNoirImage = FadeNoir->Require<Image>();
    BecomePersistentInstance(*this);
}

void FadeManager::FadeToBlack(float seconds) {
    // A fade to white that is still waiting out its first frame has no tween to stop yet, and
    // would later start against this one.
    fadingToWhite.Stop();
    Show(color::Clear);
    FadeNoirImage->RaycastTarget = true;
    // Real time is needed because ShowInterstitial sets the time scale to 0 before it fades.
    tween::Fade(*this, *FadeNoirImage, 1, seconds).OnRealTime().Then([this] { isFullBlack = true; });
}

void FadeManager::FadeToWhite(float seconds) { fadingToWhite = Start(Coroutine_FadeToWhite(seconds)); }

Routine FadeManager::Coroutine_FadeToWhite(float seconds) {
    Show(color::Black);
    co_await NextFrame{};
    tween::Fade(*this, *FadeNoirImage, 0, seconds).OnRealTime().Then([this] { SwitchOff(); });
}

Routine FadeManager::FirstFadeToWhite() {
    Show({0.01f, 0.01f, 0.01f, 1});
    co_await RealSeconds{0.2f};
    tween::Fade(*this, *FadeNoirImage, 0, 1.2f);
    co_await RealSeconds{1};
    SwitchOff();
}

void FadeManager::Show(Color color) {
    tween::StopAll(*FadeNoirImage);
    FadeNoirImage->Color = color;
    FadeNoir->SetActive(true);
}

void FadeManager::SwitchOff() {
    FadeNoir->SetActive(false);
    isFullBlack = false;
}

}  // namespace game
