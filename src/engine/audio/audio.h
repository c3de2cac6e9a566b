#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace engine {

struct AudioClip {
    std::string Name;
    float Seconds = 0;
};

/// assets/audio/<name>.ogg. Long clips are streamed. Throws LoadError.
const AudioClip* LoadClip(std::string_view name);

/// Plays sounds, from its object's place when spatial. Sound runs on real time, with or without a device.
/// Deactivating the object stops it. A null clip is silence.
class AudioSource final : public Component {
public:
    const AudioClip* Clip = nullptr;
    float Volume = 1;
    float Pitch = 1;
    bool Loops = false;
    bool IsSpatial = false;
    /// A spatial source is at full volume within this distance of the listener.
    float NearDistance = 1.5f;

    AudioSource() = default;
    explicit AudioSource(std::string_view clip, float volume = 1) : Clip(LoadClip(clip)), Volume(volume) {}

    /// Starts Clip from its beginning.
    void Play();
    /// Sounds over whatever else the source is playing.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    /// Stops the clip and every one-shot.
    void Stop();
    /// While the clip or any one-shot sounds.
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }
};

/// The ears: on the main camera.
class AudioListener final : public Component {
public:
    void OnEnable() override;
};

namespace audio {

void PlayAt(const AudioClip* clip, Vec3 position, float volume = 1);

/// In decibels: 0 is full volume.
void SetMasterVolume(float decibels);
float MasterVolume();

/// How often the clip has been started since the engine began.
int TimesPlayed(std::string_view clip);

/// With SoundOutput::Memory, the last frame's mix as interleaved stereo samples.
std::span<const float> LastMix();

}  // namespace audio
}  // namespace engine
