#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class PropertyBlock;
struct Mesh;
struct Texture;

/// assets/textures/<name>.png. Throws LoadError.
const Texture* LoadTexture(std::string_view name);

/// A surface shows vertex colour x BaseColor x BaseTexture x light, plus Emission.
struct Material {
    Color BaseColor = color::White;
    Color Emission = color::Black;
    const Texture* BaseTexture = nullptr;
    Vec2 TextureOffset{};
    Vec2 TextureScale{1};
    const Texture* Lightmap = nullptr;
    bool IsUnlit = false;
    bool IsTransparent = false;
    /// See-through, yet the surface of something there, as the wall of a glass is: not a ghost or a shadow.
    bool IsGlass = false;

    bool operator==(const Material&) const = default;
};

/// Renderers share materials: changing one changes all who hold it.
using SharedMaterial = std::shared_ptr<Material>;

inline SharedMaterial MakeMaterial(const Material& material) { return std::make_shared<Material>(material); }

/// A square of side 1 in the XY plane, seen by someone looking along +Z; a cube of side 1.
const Mesh* QuadMesh();
const Mesh* CubeMesh();

/// Draws one mesh with one material at its object. Switch it with SetEnabled.
class MeshRenderer : public Component {
public:
    SharedMaterial Material;
    /// Values for this renderer alone, such as the light volume it stands in; may be null.
    std::shared_ptr<const PropertyBlock> Properties;

    MeshRenderer(const engine::Mesh* mesh, SharedMaterial material) : Material(std::move(material)), mesh_(mesh) {}

    const engine::Mesh* GetMesh() const { return mesh_; }
    void SetMesh(const engine::Mesh* mesh);

    /// The material, copied first if anyone else holds it.
    engine::Material& OwnMaterial();
    virtual Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseInvalidated() override;

private:
    friend class RenderSystem;
    const engine::Mesh* mesh_ = nullptr;
    std::size_t place_ = 0;
};

/// A mesh bent by bones, which are ordinary objects.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;
    std::vector<Ref<Object>> Bones;

    /// Whether it has every bone of its mesh. Otherwise it is drawn unbent.
    bool IsRigged() const;
    Bounds WorldBounds() const override;
};

/// While enabled, outlines the visible parts of its targets, if the camera has an enabled Outliner.
class Outlinable final : public Component {
public:
    std::vector<Ref<MeshRenderer>> Targets;
    /// Also outlines what is hidden behind other things.
    bool ShowsHiddenParts = true;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
