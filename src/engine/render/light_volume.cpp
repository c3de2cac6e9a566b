/*
 * Keeps named values for renderers, and light volumes that list themselves with the RenderSystem
 * while enabled.
 */
#include "engine/render/light_volume.h"

#include <fmt/core.h>

#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/storage/assets.h"

namespace engine {

int PropertyId(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
    // The size is taken before the insertion, so new names get 0, 1, 2 and so on; for a known name
    // emplace changes nothing and returns the old number.
    return ids.emplace(name, int(ids.size())).first->second;
}

const Texture* PropertyBlock::GetTexture(int id) const {
    const auto found = textures_.find(id);
    return found == textures_.end() ? nullptr : found->second;
}

Vec4 PropertyBlock::GetVector(int id) const {
    const auto found = vectors_.find(id);
    return found == vectors_.end() ? Vec4(0) : found->second;
}

LightVolume::LightVolume(std::string_view name, Vec3 size, int slices) : size_(size) {
    for (int facing = 0; facing < 3; ++facing) {
        textures_.push_back(LoadVolumeTexture(fmt::format("{}_{}", name, facing), slices));
    }
}

// Follows the object's position only, not its rotation, and must be called again after a move.
void LightVolume::UpdateBounds() { bounds_ = {Owner().Position() - size_ * 0.5f, Owner().Position() + size_ * 0.5f}; }

void LightVolume::OnEnable() {
    UpdateBounds();
    RenderSystem::Get().Volumes.push_back(this);
}

// The list holds bare pointers, so a volume must leave it before it is destroyed.
void LightVolume::OnDisable() { std::erase(RenderSystem::Get().Volumes, this); }

}  // namespace engine
