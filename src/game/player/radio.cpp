/*
 * Plays a list of tracks through one audio source. A press stops the current sound, plays the
 * station noise and starts a short delay, after which NextSong begins a track; OnFrame also calls
 * NextSong when a track has run out. The count of delays under way keeps OnFrame from jumping in
 * before a press has had its track.
 */
#include "game/player/radio.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/scene/random.h"

namespace game {
namespace {

constexpr float TuningSeconds = 0.3f;

}  // namespace

void Radio::OnCreate() {
    Base_InteractiveItem::OnCreate();
    instance = this;
    AudioSource = Owner().Require<engine::AudioSource>();
    if (UseDebugTracks) List_RadioTracks = List_DebugTracks;
}

void Radio::OnFrame() {
    if (isRadioOn && hasPlayedFirstSong && pendingSongs == 0 && !AudioSource->IsPlaying()) NextSong();
}

void Radio::OnInteract() {
    PlayChangeStationSound();
    isRadioOn ? TuneIn() : TurnOnRadio();
}

void Radio::OnInteractAlt() { isRadioOn ? TurnOffRadio() : OnInteract(); }

void Radio::TurnOnRadio() {
    isRadioOn = true;
    if (hasPlayedFirstSong) Random().Shuffle(List_RadioTracks);
    TuneIn();
}

void Radio::TurnOffRadio() {
    if (!isRadioOn) return;
    PlayChangeStationSound();
    isRadioOn = false;
    StopAllRoutines();
    // The stopped delays no longer count themselves down, so the count is cleared here; left above
    // zero, it would keep OnFrame from moving on.
    pendingSongs = 0;
}

void Radio::TuneIn() {
    ++pendingSongs;
    After(TuningSeconds, [this] {
        --pendingSongs;
        NextSong();
    });
}

void Radio::NextSong() {
    if (List_RadioTracks.empty()) return;
    if (!std::exchange(hasPlayedFirstSong, true)) CurrentIndexSong = FirstSongToPlayIndex;
    if (CurrentIndexSong >= std::ssize(List_RadioTracks)) {
        Random().Shuffle(List_RadioTracks);
        // One more shuffle makes hearing the same track twice in a row rarer.
        if (List_RadioTracks.front() == PreviousSongPlayed) Random().Shuffle(List_RadioTracks);
        CurrentIndexSong = 0;
    }
    AudioSource->Clip = PreviousSongPlayed = List_RadioTracks[CurrentIndexSong++];
    AudioSource->Play();
}

void Radio::PlayChangeStationSound() {
    AudioSource->Stop();
    AudioSource->PlayOneShot(Audio_ChangeStation, 0.5f);
}

void Radio::FadeOutRadio() {
    if (AudioSource->IsPlaying()) tween::To(*this, *AudioSource, &engine::AudioSource::Volume, 0, 0.5f);
}

}  // namespace game
