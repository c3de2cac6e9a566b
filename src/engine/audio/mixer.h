#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/platform/host.h"

namespace engine {

/// How a sound is to be heard at this moment.
struct Voicing {
    float Gain = 1;
    float Pitch = 1;
    bool Loops = false;
    bool IsSpatial = false;
    float NearDistance = 1.5f;
    Vec3 Position{};
};

/// OpenAL: makes heard what the audio system has decided is playing.
class Mixer {
public:
    /// One sound under way. It falls silent with the last pointer to it.
    class Channel;
    using ChannelPointer = std::shared_ptr<Channel>;

    /// Null when that output cannot be had.
    static std::unique_ptr<Mixer> Open(SoundOutput output);
    ~Mixer();

    /// Null when every channel is busy.
    ChannelPointer Start(const AudioClip& clip, const Voicing& voicing);
    void Update(Channel& channel, const Voicing& voicing);
    /// Keeps a channel until it has run out by itself: the device is a little behind the engine's clock.
    void LetFinish(ChannelPointer channel) { finishing_.push_back(std::move(channel)); }

    void SetListener(Vec3 position, const Quat& rotation);
    void SetGain(float gain);
    void SetPaused(bool isPaused);

    /// Ends a frame of that length; into memory, this is when it is mixed.
    void Frame(float seconds);
    std::span<const float> LastMix() const { return mix_; }

private:
    struct Device;
    struct Decoded;

    explicit Mixer(std::unique_ptr<Device> device);
    std::shared_ptr<const Decoded> Decode(const AudioClip& clip);
    std::size_t KeptBytes() const;

    std::unique_ptr<Device> device_;
    /// The clips played lately, the latest last. One that drops out lasts for as long as a channel plays it.
    std::vector<std::shared_ptr<const Decoded>> recent_;
    std::vector<ChannelPointer> finishing_;
    Vec3 listener_{};
    std::vector<float> mix_;
    double unmixedFrames_ = 0;
    bool isPaused_ = false;
};

}  // namespace engine
