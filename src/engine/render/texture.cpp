/*
 * Turns encoded pictures into pixels for the program or a texture in GL, and writes pixels back as
 * PNG. Constructing a Texture reads only its size; the pixels are decoded when Decoded or Uploaded
 * first needs them, and each keeps its own result. Both loaders go through the one cache in Load.
 */
#include "engine/render/texture.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/render/gl.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

const stbi_uc* Bytes(const std::string& text) { return reinterpret_cast<const stbi_uc*>(text.data()); }

/// The decoder's own buffer. Copying a large picture out of it is slow enough to be avoided.
struct Decoding {
    Decoding(const std::string& encoded, std::string_view origin)
        : Pixels(stbi_load_from_memory(Bytes(encoded), int(encoded.size()), &Width, &Height, nullptr, 4),
                 stbi_image_free) {
        if (!Pixels) throw LoadError(fmt::format("{}: {}", origin, stbi_failure_reason()));
    }

    Picture Copy() const { return {Width, Height, {Pixels.get(), Pixels.get() + std::size_t(Width) * Height * 4}}; }

    // The sizes must stay declared before Pixels: members are initialised in this order, so zeros
    // set later would wipe out what the decoder wrote through the pointers.
    int Width = 0;
    int Height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> Pixels;
};

Texture& Load(std::string_view name) {
    static AssetCache<Texture> textures;
    return textures.Get(name, [&] {
        const std::string file = fmt::format("textures/{}.png", name);
        return std::make_unique<Texture>(file, ReadAsset(file));
    });
}

}  // namespace

Picture ReadPicture(std::string_view relative) { return Decoding(ReadAsset(relative), relative).Copy(); }

void WritePicture(const Picture& picture, const std::string& path) {
    // The last argument is the length of a row in bytes: four per pixel, with no padding.
    if (!stbi_write_png(path.c_str(), picture.Width, picture.Height, 4, picture.Pixels.data(), picture.Width * 4)) {
        throw std::runtime_error(fmt::format("{}: cannot be written", path));
    }
}

Texture::Texture(std::string origin, std::string encoded) : origin_(std::move(origin)), encoded_(std::move(encoded)) {
    if (!stbi_info_from_memory(Bytes(encoded_), int(encoded_.size()), &Width, &Height, nullptr)) {
        throw LoadError(fmt::format("{}: not a picture", origin_));
    }
}

const Picture& Texture::Decoded() const {
    if (!decoded_) decoded_ = Decoding(encoded_, origin_).Copy();
    return *decoded_;
}

unsigned Texture::Uploaded(bool isLightmap) const {
    // Zero means not uploaded yet. Only the first call's `isLightmap` has an effect.
    if (uploaded_) return uploaded_;
    // Decoded apart from `decoded_`, so uploading leaves no copy of the pixels in memory; the
    // temporary lives until MakeTexture returns.
    uploaded_ = gl::MakeTexture(Width, Height, GL_RGBA8, Decoding(encoded_, origin_).Pixels.get());
    if (!isLightmap) {
        gl::AddMipmaps();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    return uploaded_;
}

const Texture* LoadTexture(std::string_view name) { return &Load(name); }

const Texture* LoadVolumeTexture(std::string_view name, int slices) {
    Texture& texture = Load(name);
    // Testing `slices < 1` first keeps zero out of the remainder. A height of 256 gives 16 slices
    // of 16 rows; 100 would leave 4 over and throws.
    if (slices < 1 || texture.Height % slices != 0) {
        throw LoadError(fmt::format("textures/{}.png: cannot be cut into {} slices", name, slices));
    }
    texture.Slices = slices;
    return &texture;
}

}  // namespace engine
