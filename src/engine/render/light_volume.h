#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

struct Texture;

/// The number that stands for a property's name: the same for as long as the program runs.
int PropertyId(std::string_view name);

/// Named values for the renderers that hold it. With the textures "_Volume0" to "_Volume2" and the vectors
/// "_VolumeMin" and "_VolumeInvSize" it names the light volume that lights them. Without, they are lit by the scene's
/// volume that they are in, or else by plain daylight.
class PropertyBlock {
public:
    void SetTexture(int id, const Texture* texture) { textures_[id] = texture; }
    void SetVector(int id, Vec4 vector) { vectors_[id] = vector; }
    /// Null, and zero, when not set.
    const Texture* GetTexture(int id) const;
    Vec4 GetVector(int id) const;

private:
    std::map<int, const Texture*> textures_;
    std::map<int, Vec4> vectors_;
};

/// Light baked into a grid around its object, along the world's axes, for things that have no lightmap.
class LightVolume final : public Component {
public:
    /// Reads assets/textures/<name>_0.png to _2.png, each of `slices` horizontal slices. Throws LoadError.
    LightVolume(std::string_view name, Vec3 size, int slices);

    /// The light on upward, sideways and downward faces.
    const std::vector<const Texture*>& BakedTextures() const { return textures_; }

    /// Centres the bounds on its object again.
    void UpdateBounds();
    const Bounds& WorldBounds() const { return bounds_; }
    Vec3 InverseSize() const { return 1.0f / size_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<const Texture*> textures_;
    Vec3 size_;
    Bounds bounds_;
};

}  // namespace engine
