#pragma once

#include "game/core/prelude.h"

namespace engine {
class Outliner;
}

namespace scenes {

struct GameScene;

/// The player's objects, for later builders to find with scene.Manager<Player>().
struct Player : Component {
    Ref<Object> Body;
    /// Has the virtual camera.
    Ref<Object> Camera;
    /// Below the camera and at its very place.
    Ref<Object> Hand;
    Ref<engine::Outliner> Outliner;
};

/// The body, its eyes and ears, and the main camera. The controls must be there already.
Player& AddPlayer(const GameScene& scene);

}  // namespace scenes
