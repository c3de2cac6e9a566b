/*
 * Gives the state shared between scenes its blank values, with no cameras and day 0.
 */
#include "game/core/global_variables.h"

namespace game {

void GlobalVariablesManager::Init() {
    CurrentGameState = GameState::None;
    CurrentPlatform = Platform::None;
    PlayerCamera = nullptr;
    CurrentDayNumber = 0;
    MainCamera = nullptr;
    isRestartingDayFromPause = false;
}

}  // namespace game
