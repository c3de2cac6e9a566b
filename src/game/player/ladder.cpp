/*
 * Moves the player between the ends of a ladder as a timed routine: lock movement, fade out, play
 * the sound, teleport, fade in, unlock. ClimbingManager is a separate way to hold the player, by
 * switching off the character controller.
 */
#include "game/player/ladder.h"

#include "engine/audio/audio.h"
#include "game/core/fade_manager.h"
#include "game/core/game_manager.h"
#include "game/player/player_manager.h"
#include "game/player/player_movement.h"

namespace game {

void Ladder::OnCreate() { AudioSource_Ladder = Owner().Require<AudioSource>(); }

Routine Ladder::Climb() {
    // Further presses are ignored until the routine ends, so two climbs cannot overlap.
    if (isClimbing) co_return;
    isClimbing = true;
    PlayerManager::instance->SetPlayerMovement(false);
    FadeManager::instance->FadeToBlack(0.3f);
    // Waits out the fade, so that the jump happens behind black.
    co_await Seconds{0.3f};

    AudioSource_Ladder->Play();
    co_await Seconds{1.3f};

    const Vec3 from = PlayerManager::instance->Owner().Position();
    // The farther exit is the destination: 4 m from the top and 0.5 m from the bottom means going
    // up.
    const bool goesUp = glm::distance(from, TopExit->Position()) > glm::distance(from, BottomExit->Position());
    const Ref<Object> exit = goesUp ? TopExit : BottomExit;
    GameManager::instance->TeleportPlayerToPositionAndRotation(exit->Position(), exit->Rotation());
    FadeManager::instance->FadeToWhite(0.3f);
    co_await Seconds{0.1f};

    PlayerManager::instance->SetPlayerMovement(true);
    co_await NextFrame{};

    if (!PlayerMovement::instance->AudioSource_Footsteps->IsPlaying()) PlayerMovement::instance->PlayFootstep();
    isClimbing = false;
}

void ClimbingManager::GrabLadder(Ladder& /*ladder*/) {
    PlayerManager::instance->SetPlayerMovement(false);
    PlayerMovement::instance->characterController->SetEnabled(false);
    PlayerMovement::instance->SetIsClimbing(true);
}

}  // namespace game
