#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Keys of one property of one node, blended linearly. A rotation is a quaternion as x, y, z, w.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };

    std::string Node;
    Property Target{};
    std::vector<float> Times;
    std::vector<Vec4> Values;
};

struct AnimationClip {
    std::string Name;
    float Seconds = 0;
    std::vector<AnimationTrack> Tracks;
};

/// Builds assets/models/<model>.glb below `object` and returns that. Nodes become objects with their renderers, and
/// their extras (the file's own go to `object`) give colliders, tags, layers and nested models: see docs/content.md.
Object& AddModel(Object& object, std::string_view model);

/// Throws LoadError when the model has no clip of that name.
const AnimationClip& LoadAnimation(std::string_view model, std::string_view clip);

/// A new child of `parent` that looks like `source` does now: its active meshes in their places, and nothing else.
Object& CopyLook(const Object& source, Object& parent, std::string name);

}  // namespace engine
