#pragma once

#include "game/player/mouse_look.h"
#include "game/player/player_manager.h"
#include "game/player/player_movement.h"
#include "support/game_test.h"

/// The first day without its tutorial, from the moment the player is free.
class WalkTest : public GameTest {
protected:
    void StartDay(bool onPhone = false) {
        host.Device.IsMobile = onPhone;
        Open();
        game::DebugManager::instance->Owner().Destroy();
    }

    static game::PlayerMovement& Legs() { return *game::PlayerMovement::instance; }
    static game::Object& Body() { return Legs().Owner(); }
    static game::Object& Eyes() { return *Legs().PlayerVirtualCam; }
};
