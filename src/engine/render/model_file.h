#pragma once

#include <deque>
#include <optional>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/storage/data.h"

namespace engine {

/// What a node's extras ask of the engine, read once so that an instance is quick to build.
struct NodeTraits {
    struct Box {
        Vec3 Center;
        Vec3 Size;
        bool IsTrigger;
    };

    struct Volume {
        std::string Name;
        Vec3 Size;
        int Slices;
    };

    NodeTraits() = default;
    explicit NodeTraits(Data extras);

    std::optional<Data> Extras;
    std::vector<Box> Boxes;
    std::optional<std::string> Tag;
    std::optional<Layer> OnLayer;
    std::optional<Color> Tint;
    std::optional<Volume> Light;
    std::string NestedModel;
    bool IsHidden = false;
};

/// A glTF file in the game's space.
struct ModelFile {
    struct Surface {
        const Mesh* Shape;
        SharedMaterial Look;
    };

    struct Node {
        std::string Name;
        Vec3 Position{};
        Quat Rotation = NoRotation;
        Vec3 Scale{1};
        NodeTraits Traits;
        std::vector<Surface> Surfaces;
        std::vector<int> Bones;
        std::vector<int> Children;
    };

    /// assets/models/<name>.glb, read once. Throws LoadError.
    static const ModelFile& Load(std::string_view name);

    NodeTraits Traits;
    std::vector<int> Roots;
    std::vector<Node> Nodes;
    std::vector<AnimationClip> Clips;
    std::deque<Mesh> Meshes;
    std::deque<Texture> Textures;
};

}  // namespace engine
