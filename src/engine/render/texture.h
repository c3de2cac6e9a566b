#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Red, green, blue and straight alpha, a byte each, top row first.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

/// A PNG file below the assets folder. Throws LoadError.
Picture ReadPicture(std::string_view relative);
/// Throws std::runtime_error.
void WritePicture(const Picture& picture, const std::string& path);

/// A PNG picture that is decoded only when somebody looks at it.
struct Texture {
    /// Throws LoadError unless `encoded` starts like a picture.
    Texture(std::string origin, std::string encoded);

    const Picture& Decoded() const;
    /// Its name in GL. A lightmap's charts lie side by side, so it neither repeats nor has smaller copies.
    unsigned Uploaded(bool isLightmap = false) const;

    int Width = 0;
    int Height = 0;
    /// A volume is this many horizontal slices, the lowest first, one below the other in the picture.
    int Slices = 1;

private:
    std::string origin_;
    std::string encoded_;
    mutable std::optional<Picture> decoded_;
    mutable unsigned uploaded_ = 0;
};

/// As LoadTexture, for a picture that holds a volume.
const Texture* LoadVolumeTexture(std::string_view name, int slices);

}  // namespace engine
