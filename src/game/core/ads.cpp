/*
 * Decides whether ads are wanted, and brings up the top banner by starting the ads service and
 * polling it each frame until it has started.
 */
#include "game/core/ads.h"

#include "engine/platform/application.h"
#include "game/core/debug_manager.h"

namespace game {

bool IsStoreBuild() { return application::Facts().IsMobile && !PlayTestManager::instance; }

bool WantsAds() { return IsStoreBuild() || DebugManager::IsOn(&DebugManager::ShowAdsInEditor); }

Routine ShowBannerWhenStarted() {
    if (!Ads().IsStarted()) Ads().Start();
    while (!Ads().IsStarted()) co_await NextFrame{};
    Ads().ShowTopBanner();
}

}  // namespace game
