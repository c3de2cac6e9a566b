#include "engine/audio/sound_file.h"

#include <fmt/core.h>

#include "engine/storage/assets.h"

namespace engine {

SoundFile::SoundFile(std::string_view clip) {
    const std::string path = fmt::format("audio/{}.ogg", clip);
    file_ = sf_open(AssetPath(path).c_str(), SFM_READ, &info_);
    if (!file_) throw LoadError(path + ": " + sf_strerror(nullptr));
    if (info_.channels > 2 || info_.frames <= 0 || info_.frames == SF_COUNT_MAX) {
        sf_close(file_);
        throw LoadError(path + ": not a whole mono or stereo clip");
    }
}

void SoundFile::Read(long frames, std::vector<float>& samples) {
    samples.resize(std::size_t(frames * Channels()));
    samples.resize(std::size_t(sf_readf_float(file_, samples.data(), frames) * Channels()));
}

}  // namespace engine
