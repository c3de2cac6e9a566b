/*
 * Keeps the list of sounding voices by the engine's real clock and lets the mixer follow it. Play
 * adds a voice, BeginFrame ages the voices and drops those that have run out, and EndFrame starts
 * or updates their channels, so a sound asked for during a frame reaches the mixer at that frame's
 * end. The source methods edit the same list. With no mixer the voices still run their time, so
 * IsPlaying answers the same way.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_file.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

using Role = AudioSystem::Role;
using Voice = AudioSystem::Voice;

// At a pitch of zero or less, SecondsPlayed would stand still or run backwards and the voice would
// not end.
constexpr float LowestPitch = 0.01f;

void FollowSource(Voice& voice) {
    const AudioSource* source = voice.Source;
    if (!source) return;
    voice.Voicing = {.Gain = source->Volume * voice.VolumeScale,
                     .Pitch = std::max(source->Pitch, LowestPitch),
                     .Loops = source->Loops && voice.Role == Role::Clip,
                     .IsSpatial = source->IsSpatial,
                     .NearDistance = source->NearDistance,
                     .Position = source->IsSpatial ? source->Owner().Position() : Vec3()};
}

}  // namespace

AudioSystem::AudioSystem(SoundOutput output) {
    if (output == SoundOutput::None) return;
    Output = Mixer::Open(output);
    if (!Output) log::Warning("There is no sound device: playing silently");
}

void AudioSystem::Play(Voice voice) {
    if (!voice.Clip) return;
    // The key is a view of the clip's own Name, so the clip must outlive the count.
    ++TimesPlayed[voice.Clip->Name];
    FollowSource(Voices.emplace_back(std::move(voice)));
}

void AudioSystem::BeginFrame() {
    std::erase_if(Voices, [this](Voice& voice) {
        // Erasing a voice here drops its channel pointer as well, which cuts the sound off at
        // once.
        if (voice.Role != Role::Loose && !voice.Source) return true;
        // Counts seconds of the clip, not of the clock: half a second at pitch 2 uses up one
        // second of clip.
        voice.SecondsPlayed += time::RealDelta() * voice.Voicing.Pitch;
        // A loop wraps before the end is tested: 3.2 seconds into a 3 second clip becomes 0.2, so
        // it is not taken for finished.
        if (voice.Voicing.Loops) voice.SecondsPlayed = std::fmod(voice.SecondsPlayed, voice.Clip->Seconds);
        if (voice.SecondsPlayed < voice.Clip->Seconds) return false;
        if (voice.Channel) Output->LetFinish(std::move(voice.Channel));
        return true;
    });
}

void AudioSystem::EndFrame(bool isInBackground) {
    // Comes before the test for a mixer because BeginFrame's timing needs the current pitch and
    // looping even in silence.
    for (Voice& voice : Voices) FollowSource(voice);
    if (!Output) return;

    Output->SetPaused(isInBackground);
    // Turns decibels into a linear factor: 0 gives 1, and -20 gives 0.1.
    Output->SetGain(std::pow(10.0f, Decibels / 20));
    if (Listener) Output->SetListener(Listener->Owner().Position(), Listener->Owner().Rotation());
    for (Voice& voice : Voices) {
        // The flag is set even if Start returns null, so a voice that found no channel stays
        // silent for its whole length and is not tried again late.
        if (!std::exchange(voice.HasStarted, true)) {
            voice.Channel = Output->Start(*voice.Clip, voice.Voicing);
        } else if (voice.Channel) {
            Output->Update(*voice.Channel, voice.Voicing);
        }
    }
    Output->Frame(time::RealDelta());
}

const AudioClip* LoadClip(std::string_view name) {
    static AssetCache<AudioClip> clips;
    return &clips.Get(name, [&] { return std::make_unique<AudioClip>(std::string(name), MeasureClip(name)); });
}

void AudioSource::Play() {
    AudioSystem& system = AudioSystem::Get();
    std::erase_if(system.Voices, [this](const Voice& each) { return each.Source == this && each.Role == Role::Clip; });
    if (Enabled() && Owner().IsActive()) system.Play({Clip, Role::Clip, this});
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (Enabled() && Owner().IsActive()) AudioSystem::Get().Play({clip, Role::OneShot, this, volumeScale});
}

void AudioSource::Stop() {
    std::erase_if(AudioSystem::Get().Voices, [this](const Voice& each) { return each.Source == this; });
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(AudioSystem::Get().Voices, [this](const Voice& each) { return each.Source == this; });
}

void AudioListener::OnEnable() { AudioSystem::Get().Listener = this; }

void audio::PlayAt(const AudioClip* clip, Vec3 position, float volume) {
    AudioSystem::Get().Play(
        {.Clip = clip, .Role = Role::Loose, .Voicing = {.Gain = volume, .IsSpatial = true, .Position = position}});
}

void audio::SetMasterVolume(float decibels) { AudioSystem::Get().Decibels = decibels; }

float audio::MasterVolume() { return AudioSystem::Get().Decibels; }

int audio::TimesPlayed(std::string_view clip) {
    const auto& counts = AudioSystem::Get().TimesPlayed;
    const auto found = counts.find(clip);
    return found == counts.end() ? 0 : found->second;
}

std::span<const float> audio::LastMix() {
    const auto& mixer = AudioSystem::Get().Output;
    return mixer ? mixer->LastMix() : std::span<const float>();
}

}  // namespace engine
