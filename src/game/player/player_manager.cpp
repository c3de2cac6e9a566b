/*
 * Finds the look and movement components on its own object when created, then switches both
 * together, starting with both off. Creation has to come first, since every later call uses the
 * two references.
 */
#include "game/player/player_manager.h"

#include "game/core/global_variables.h"
#include "game/player/mouse_look.h"
#include "game/player/player_movement.h"

namespace game {

void PlayerManager::OnCreate() {
    instance = this;
    MouseLook = Owner().Require<game::MouseLook>();
    PlayerMovement = Owner().Require<game::PlayerMovement>();
}

void PlayerManager::OnStart() {
    MouseLook->SetPlayerHeadMovement(false);
    PlayerMovement->SetPlayerBodyMovement(false);
}

void PlayerManager::SetPlayerMovement(bool isEnabled) {
    MouseLook->SetPlayerHeadMovement(isEnabled);
    // On a phone the cursor is left as it is.
    if (!GlobalVariablesManager::IsOnPhone()) MouseLook->EnableCursorForUI(!isEnabled);
    PlayerMovement->SetPlayerBodyMovement(isEnabled);
}

}  // namespace game
