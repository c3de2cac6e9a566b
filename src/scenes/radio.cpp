/*
 * Makes the restaurant's radio work by adding a sound source and a Radio target to the same node,
 * with three tracks and the clip for changing stations.
 */
#include "game/player/radio.h"

#include "engine/audio/audio.h"
#include "scenes/game_scene.h"
#include "scenes/items.h"

namespace scenes {

void AddRadio(const GameScene& scene) {
    Object& node = scene.Restaurant.Find("Station_radio/Radio");
    AudioSource& speaker = AddSound(node);
    speaker.NearDistance = 4;
    auto& radio = AddTarget<Radio>(node);
    radio.List_RadioTracks = {LoadClip("music/radio_swing"), LoadClip("music/radio_doo_wop"),
                              LoadClip("music/radio_surf")};
    radio.Audio_ChangeStation = LoadClip("kitchen/radio_change_station");
}

}  // namespace scenes
