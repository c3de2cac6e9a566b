#pragma once

#include "game/core/prelude.h"

namespace game {

/// Turns its object's +Z to the player's camera, and grows it with distance so that it stays readable.
class LookAtCam final : public Component {
public:
    bool OnlyY = false;
    bool ScaleBasedOnDistance = true;
    bool isUpdating = false;

    void SetIsUpdating(bool updating) { isUpdating = updating; }

    void OnStart() override;
    void OnFrame() override;

private:
    static constexpr float minScale = 1;
    static constexpr float maxScale = 1.75f;

    Ref<Object> cameraTransform;
};

}  // namespace game
