#pragma once

#include <sndfile.h>

#include <string_view>
#include <vector>

namespace engine {

/// Reads a clip's length off its first and last Ogg pages, in a small part of the time it takes to start a decoder.
/// Throws LoadError.
float MeasureClip(std::string_view clip);

/// An open clip, decoded piece by piece.
class SoundFile {
public:
    /// Throws LoadError.
    explicit SoundFile(std::string_view clip);
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile() { sf_close(file_); }

    int Channels() const { return info_.channels; }
    int Rate() const { return info_.samplerate; }
    long Frames() const { return long(info_.frames); }

    /// Replaces `samples` by the next frames, interleaved: fewer at the end of the clip, and none after it.
    void Read(long frames, std::vector<float>& samples);
    void Rewind() { sf_seek(file_, 0, SEEK_SET); }

private:
    SF_INFO info_{};
    SNDFILE* file_;
};

}  // namespace engine
