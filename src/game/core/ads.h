#pragma once

#include "engine/services/services.h"
#include "game/core/prelude.h"

namespace game {

/// Ads and the store review are for phones, outside play-test builds.
bool IsStoreBuild();

/// The same, or the developer has asked to see ads anyway.
bool WantsAds();

/// Starts the ads service if need be, and shows the top banner once it has started.
Routine ShowBannerWhenStarted();

}  // namespace game
