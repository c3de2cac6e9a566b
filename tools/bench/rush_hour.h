#pragma once

#include "autoplay/hands.h"

/// The busiest moment of the game.
namespace bench {

/// Starts the game on day 5, with a save that lives in memory. The next frame builds the scene.
void LaunchBusyDay();

/// Plays on until five customers wait, an order is listed, and grill and fryer are going, with the player standing
/// where the view is widest.
void PlayUntilRushHour(autoplay::Hands& hands);

}  // namespace bench
