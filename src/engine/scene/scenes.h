#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine::scene {

/// A scene is a function that makes and wires objects.
void Register(std::string name, std::function<void()> build);

/// Replaces the current scene before the next frame. Throws LoadError for an unknown name.
void Load(const std::string& name);

const std::string& CurrentName();
const std::vector<std::unique_ptr<Object>>& Roots();

/// Every component of that type in the world, in hierarchy order. Walks everything: not for every frame.
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Include) {
    std::vector<T*> found;
    for (const auto& root : Roots()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        for (T* component : root->GetAllBelow<T>(inactive)) found.push_back(component);
    }
    return found;
}

/// The first object at that path below or at any root, or null.
Object* TryFind(std::string_view path);

}  // namespace engine::scene
