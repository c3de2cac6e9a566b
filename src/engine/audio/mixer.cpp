/*
 * Plays sounds through OpenAL, on a device or into memory. Start gives each sound a source: a
 * short clip is decoded whole into a buffer that later plays can share, a long one is streamed in
 * small pieces. Update passes on the voicing and also feeds the stream, so it has to be called
 * every frame while a streamed sound lasts. Frame lets go of finished channels and, for memory
 * output, renders the frame's samples.
 */
#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/audio/sound_file.h"
#include "engine/platform/quietly.h"

namespace engine {
namespace {

constexpr int MemoryRate = 44100;
constexpr float LongestUnstreamedSeconds = 8;
/// Room for the sounds that keep coming back, but not for every line of every voice.
constexpr std::size_t MostKeptBytes = 8 << 20;
/// Short pieces keep each frame's decoding short; many of them outlast the loading of a scene.
constexpr long StreamPieceFrames = 2048;
// 32 pieces of 2048 frames are 65536 frames, about 1.5 seconds ahead at 44100 Hz.
constexpr int StreamPieces = 32;
// Spreads the filling of a new stream over frames: 32 pieces take six updates, five of 6 and one
// of 2.
constexpr int PiecesPerUpdate = 6;
constexpr float SpreadPerMetre = 1.1f;

/// OpenAL's space is right-handed.
Vec3 Mirrored(Vec3 v) { return {v.x, v.y, -v.z}; }

// Treats whatever is not mono as stereo. That holds because MeasureClip refuses clips of more than
// two channels.
void Upload(ALuint buffer, const SoundFile& file, const std::vector<float>& samples) {
    const ALenum format = file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(buffer, format, samples.data(), ALsizei(samples.size() * sizeof(float)), file.Rate());
}

ALint Read(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

/// Decodes a long clip a little ahead of a source.
class Stream {
public:
    explicit Stream(const AudioClip& clip) : file_(clip.Name) {
        alGenBuffers(StreamPieces, buffers_.data());
        spare_.assign(buffers_.begin(), buffers_.end());
    }
    ~Stream() { alDeleteBuffers(StreamPieces, buffers_.data()); }

    void Feed(ALuint source, bool loops) {
        // Read before new pieces are queued: the source has either not started yet or used up its
        // queue, and a stopped source does not resume by itself when more is queued.
        const bool hasRunDry = Read(source, AL_SOURCE_STATE) != AL_PLAYING;
        for (int played = Read(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
            // OpenAL writes the name of the freed buffer into the new element, which makes it
            // spare again.
            alSourceUnqueueBuffers(source, 1, &spare_.emplace_back());
        }
        for (int i = 0; i < PiecesPerUpdate && !spare_.empty() && Decode(loops); ++i) {
            Upload(spare_.back(), file_, samples_);
            alSourceQueueBuffers(source, 1, &spare_.back());
            spare_.pop_back();
        }
        // Fewer spare buffers than there are in all means that something is queued. At the end of
        // a clip that does not loop, all are spare again and the source stays stopped.
        if (hasRunDry && spare_.size() < StreamPieces) alSourcePlay(source);
    }

private:
    bool Decode(bool loops) {
        file_.Read(StreamPieceFrames, samples_);
        // An empty read marks the end of the clip. A loop goes on from the start within the same
        // call; otherwise the false result ends the feeding.
        if (samples_.empty() && loops) {
            file_.Rewind();
            file_.Read(StreamPieceFrames, samples_);
        }
        return !samples_.empty();
    }

    SoundFile file_;
    std::array<ALuint, StreamPieces> buffers_{};
    std::vector<ALuint> spare_;
    std::vector<float> samples_;
};

}  // namespace

struct Mixer::Device {
    ALCdevice* Handle = nullptr;
    ALCcontext* Context = nullptr;
    bool IsMemory = false;

    // A context must not be current when it is destroyed, and it has to go before its device is
    // closed.
    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        if (Handle) alcCloseDevice(Handle);
    }
};

struct Mixer::Decoded {
    explicit Decoded(const AudioClip& clip) : Clip(&clip) {
        SoundFile file(clip.Name);
        std::vector<float> samples;
        file.Read(file.Frames(), samples);
        Bytes = samples.size() * sizeof(float);
        alGenBuffers(1, &Buffer);
        Upload(Buffer, file, samples);
    }
    Decoded(const Decoded&) = delete;
    ~Decoded() { alDeleteBuffers(1, &Buffer); }

    const AudioClip* Clip;
    std::size_t Bytes = 0;
    ALuint Buffer = 0;
};

class Mixer::Channel {
public:
    ALuint Source = 0;
    std::shared_ptr<const Decoded> Whole;
    std::optional<Stream> Streamed;

    // This body runs before the members are destroyed, so the source goes before the buffers it
    // uses. OpenAL refuses to delete a buffer that is still attached to a source.
    ~Channel() {
        if (Source) alDeleteSources(1, &Source);
    }
};

std::unique_ptr<Mixer> Mixer::Open(SoundOutput output) {
    auto device = std::make_unique<Device>();
    device->IsMemory = output == SoundOutput::Memory;
    device->Handle =
        device->IsMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : Quietly([] { return alcOpenDevice(nullptr); });
    if (!device->Handle) return nullptr;

    const ALCint memoryFormat[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, MemoryRate, 0};
    device->Context = alcCreateContext(device->Handle, device->IsMemory ? memoryFormat : nullptr);
    // On this early return the Device destructor closes whatever was opened.
    if (!device->Context || !alcMakeContextCurrent(device->Context)) return nullptr;
    return std::unique_ptr<Mixer>(new Mixer(std::move(device)));
}

Mixer::Mixer(std::unique_ptr<Device> device) : device_(std::move(device)) {}

Mixer::~Mixer() = default;

std::shared_ptr<const Mixer::Decoded> Mixer::Decode(const AudioClip& clip) {
    // Clips are matched by address, not by name.
    const auto kept = std::ranges::find(recent_, &clip, &Decoded::Clip);
    if (kept != recent_.end()) {
        // Moves the clip to the latest place: playing a in [a, b, c] leaves [b, c, a].
        std::rotate(kept, kept + 1, recent_.end());
        return recent_.back();
    }
    // Added first and trimmed after, oldest first; the size test keeps the new clip even if it is
    // over the limit alone. Eight seconds of stereo at 44100 Hz take about 2.8 MB, so two such
    // clips fit and a third pushes out the first.
    recent_.push_back(std::make_shared<Decoded>(clip));
    while (recent_.size() > 1 && KeptBytes() > MostKeptBytes) recent_.erase(recent_.begin());
    return recent_.back();
}

std::size_t Mixer::KeptBytes() const {
    std::size_t bytes = 0;
    for (const auto& decoded : recent_) bytes += decoded->Bytes;
    return bytes;
}

Mixer::ChannelPointer Mixer::Start(const AudioClip& clip, const Voicing& voicing) {
    auto channel = std::make_shared<Channel>();
    alGenSources(1, &channel->Source);
    if (!channel->Source) return nullptr;
    if (clip.Seconds > LongestUnstreamedSeconds) {
        channel->Streamed.emplace(clip);
        // Feeds the first pieces, and Feed itself starts the source.
        Update(*channel, voicing);
    } else {
        channel->Whole = Decode(clip);
        alSourcei(channel->Source, AL_BUFFER, ALint(channel->Whole->Buffer));
        // The voicing is set before playing, so that the sound does not begin at OpenAL's default
        // gain and place.
        Update(*channel, voicing);
        alSourcePlay(channel->Source);
    }
    return channel;
}

void Mixer::Update(Channel& channel, const Voicing& voicing) {
    const ALuint source = channel.Source;
    const Vec3 position = voicing.IsSpatial ? Mirrored(voicing.Position) : Vec3();
    alSourcef(source, AL_GAIN, std::max(0.0f, voicing.Gain));
    alSourcef(source, AL_PITCH, voicing.Pitch);
    alSourcei(source, AL_SOURCE_SPATIALIZE_SOFT, voicing.IsSpatial);
    // A sound that is not spatial sits at the origin relative to the listener, so it does not
    // change as the listener moves.
    alSourcei(source, AL_SOURCE_RELATIVE, !voicing.IsSpatial);
    alSourcef(source, AL_REFERENCE_DISTANCE, voicing.NearDistance);
    alSourcefv(source, AL_POSITION, &position.x);
    // A point beside the head would sound in one ear only; in a room the other hears some of it too.
    if (voicing.IsSpatial) alSourcef(source, AL_SOURCE_RADIUS, SpreadPerMetre * glm::distance(position, listener_));
    if (channel.Streamed) {
        channel.Streamed->Feed(source, voicing.Loops);
    } else {
        // A stream loops by rewinding its file instead, since AL_LOOPING would repeat just the
        // queued pieces.
        alSourcei(source, AL_LOOPING, voicing.Loops);
    }
}

void Mixer::SetListener(Vec3 position, const Quat& rotation) {
    // Kept mirrored, because Update measures its distance to positions that are mirrored too.
    listener_ = Mirrored(position);
    const Vec3 forward = Mirrored(rotation * axis::Forward);
    const Vec3 up = Mirrored(rotation * axis::Up);
    const float orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListenerfv(AL_POSITION, &listener_.x);
    alListenerfv(AL_ORIENTATION, orientation);
}

void Mixer::SetGain(float gain) { alListenerf(AL_GAIN, gain); }

void Mixer::SetPaused(bool isPaused) {
    // The new state is recorded even for memory output, where Frame reads it and adds no time
    // while paused.
    if (std::exchange(isPaused_, isPaused) == isPaused || device_->IsMemory) return;
    isPaused ? alcDevicePauseSOFT(device_->Handle) : alcDeviceResumeSOFT(device_->Handle);
}

void Mixer::Frame(float seconds) {
    std::erase_if(finishing_, [](const auto& channel) { return Read(channel->Source, AL_SOURCE_STATE) != AL_PLAYING; });
    if (!device_->IsMemory) return;
    if (!isPaused_) unmixedFrames_ += double(seconds) * MemoryRate;
    // Whole frames are mixed and the fraction is carried over: 0.0167 seconds are 736.47 frames,
    // so 736 are mixed and 0.47 waits. Dropping it would let the mix fall behind the clock.
    const int frames = int(unmixedFrames_);
    unmixedFrames_ -= frames;
    mix_.resize(std::size_t(frames) * 2);
    if (frames > 0) alcRenderSamplesSOFT(device_->Handle, mix_.data(), frames);
}

}  // namespace engine
