#pragma once

#include "engine/audio/mixer.h"
#include "engine/scene/system.h"

namespace engine {

/// Decides what is playing, by the engine's real clock alone, and has the mixer follow if there is one.
class AudioSystem : public System<AudioSystem> {
public:
    enum class Role { Clip, OneShot, Loose };

    struct Voice {
        const AudioClip* Clip = nullptr;
        AudioSystem::Role Role{};
        /// Empty for a loose sound, which keeps the voicing it was started with.
        Ref<const AudioSource> Source;
        float VolumeScale = 1;
        engine::Voicing Voicing;
        float SecondsPlayed = 0;
        bool HasStarted = false;
        Mixer::ChannelPointer Channel;
    };

    explicit AudioSystem(SoundOutput output);

    /// Ends the sounds that have run out.
    void BeginFrame();
    /// Lets the mixer hear of everything that the frame has started or changed.
    void EndFrame(bool isInBackground);
    void Play(Voice voice);

    /// Null when nothing is heard. It outlives the voices' channels.
    std::unique_ptr<Mixer> Output;
    std::vector<Voice> Voices;
    Ref<AudioListener> Listener;
    float Decibels = 0;
    std::map<std::string_view, int> TimesPlayed;
};

}  // namespace engine
