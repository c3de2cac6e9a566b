#pragma once

#include "game/player/interactive_item.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// Plays the restaurant's music: first in the list's order, then shuffled. One button skips, the other switches.
class Radio : public Base_InteractiveItem {
public:
    static inline Ref<Radio> instance;

    std::vector<const AudioClip*> List_RadioTracks;
    const AudioClip* Audio_ChangeStation = nullptr;
    int FirstSongToPlayIndex = 0;
    bool UseDebugTracks = false;
    std::vector<const AudioClip*> List_DebugTracks;

    Ref<engine::AudioSource> AudioSource;
    bool isRadioOn = false;

    void OnCreate() override;
    void OnFrame() override;
    void OnInteract() override;
    void OnInteractAlt() override;

    void TurnOnRadio();
    void TurnOffRadio();
    void NextSong();
    /// Stops the music.
    void PlayChangeStationSound();
    void FadeOutRadio();
    bool GetisRadioOn() const { return isRadioOn; }

private:
    void TuneIn();

    int CurrentIndexSong = 0;
    bool hasPlayedFirstSong = false;
    const AudioClip* PreviousSongPlayed = nullptr;
    /// Presses whose tracks have yet to start.
    int pendingSongs = 0;
};

}  // namespace game
