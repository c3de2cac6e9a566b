#include "engine/audio/sound_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "engine/storage/assets.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

/// Where the first page says what it is, and where any page counts the frames up to its end.
constexpr std::size_t SignatureAt = 28, ChannelsAt = 39, RateAt = 40, FramesAt = 6;

std::string PathOf(std::string_view clip) { return fmt::format("audio/{}.ogg", clip); }

std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(bytes.size(), 4); ++i) {
        number |= std::uint32_t(std::uint8_t(bytes[i])) << 8 * i;
    }
    return number;
}

}  // namespace

float MeasureClip(std::string_view clip) {
    const std::string contents = ReadAsset(PathOf(clip));
    const std::string_view file = contents;
    std::size_t lastPage = file.rfind("OggS\0\4"sv);
    // One that finishes a packet from the page before is marked as that too.
    if (lastPage == file.npos) lastPage = file.rfind("OggS\0\5"sv);

    if (lastPage != file.npos && lastPage > RateAt && file.substr(SignatureAt).starts_with("\1vorbis")) {
        const std::uint32_t rate = LittleEndian(file.substr(RateAt));
        const std::uint32_t frames = LittleEndian(file.substr(lastPage + FramesAt));
        if (rate > 0 && frames > 0 && std::uint8_t(file[ChannelsAt]) <= 2) return float(frames) / float(rate);
    }
    throw LoadError("assets/" + PathOf(clip) + ": not a whole Ogg Vorbis clip in mono or stereo");
}

SoundFile::SoundFile(std::string_view clip) : file_(sf_open(AssetPath(PathOf(clip)).c_str(), SFM_READ, &info_)) {
    if (!file_) throw LoadError("assets/" + PathOf(clip) + ": " + sf_strerror(nullptr));
}

void SoundFile::Read(long frames, std::vector<float>& samples) {
    samples.resize(std::size_t(frames * Channels()));
    samples.resize(std::size_t(sf_readf_float(file_, samples.data(), frames) * Channels()));
}

}  // namespace engine
