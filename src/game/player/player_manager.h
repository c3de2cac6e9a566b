#pragma once

#include "game/core/prelude.h"

namespace game {

class MouseLook;
class PlayerMovement;

/// On the player's body, whose position is that of the feet: the one switch that takes control away and gives it back.
class PlayerManager : public Component {
public:
    static inline Ref<PlayerManager> instance;

    Ref<game::MouseLook> MouseLook;
    Ref<game::PlayerMovement> PlayerMovement;

    void OnCreate() override;
    /// The player starts frozen.
    void OnStart() override;

    /// Freezing the player also frees the cursor.
    void SetPlayerMovement(bool isEnabled);
};

}  // namespace game
