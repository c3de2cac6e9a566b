/*
 * Makes the restaurant's ladder usable, with an exit and a trigger at each end.
 */
#include "game/player/ladder.h"

#include "engine/audio/audio.h"
#include "game/player/on_trigger_events.h"
#include "scenes/game_scene.h"

namespace scenes {

void AddLadder(const GameScene& scene) {
    // Called only so that the manager exists; the result is not needed.
    scene.Manager<ClimbingManager>();
    Object& node = scene.Restaurant.Find("Ladder");
    node.Add<AudioSource>("player/ladder_climb");
    auto& ladder = node.Add<Ladder>();
    ladder.TopExit = node.Find("TopExit");
    ladder.BottomExit = node.Find("BottomExit");
    for (const char* end : {"TopTrigger", "BottomTrigger"}) {
        // Both ends call the same method of the one ladder.
        node.Find(end).Add<OnTriggerEvents>().EventOnTriggerEnter.Add(ladder, &Ladder::OnInteract);
    }
}

}  // namespace scenes
