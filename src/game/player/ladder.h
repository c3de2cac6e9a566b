#pragma once

#include "game/player/interactive_item.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Takes the player to its other end behind a short fade.
class Ladder final : public Component, public I_Interactable {
public:
    /// Where the player arrives, and facing which way.
    Ref<Object> TopExit, BottomExit;
    bool isClimbing = false;

    void OnCreate() override;
    void OnInteract() override { Start(Climb()); }

private:
    Routine Climb();

    Ref<AudioSource> AudioSource_Ladder;
};

/// Hangs the player on a ladder, with neither collisions nor gravity.
class ClimbingManager final : public Component {
public:
    static inline Ref<ClimbingManager> instance;

    void OnCreate() override { instance = this; }
    void GrabLadder(Ladder& ladder);
};

}  // namespace game
