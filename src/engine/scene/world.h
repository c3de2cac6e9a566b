#pragma once

#include <array>
#include <map>

#include "engine/scene/object.h"
#include "engine/scene/system.h"

namespace engine {

/// Owns the objects, and decides when their components' hooks run.
class World : public System<World> {
public:
    std::map<std::string, std::function<void()>> Scenes;
    std::string CurrentScene;
    std::string NextScene;
    std::vector<std::unique_ptr<Object>> Roots;

    /// Replaces the scene if a change is waiting.
    void ChangeScene();
    void DestroyAll(bool keptObjectsToo);
    void Destroy(const std::vector<Object*>& objects);
    void FreeDestroyed();

    void Run(Phase phase);
    void ForEachCreated(const std::function<void(Component&)>& call);

    void OnAttached(Component& component);
    /// Runs `build`, holding back the hooks of all it makes until it has returned.
    void Build(const std::function<void()>& build);
    /// Gives the active components at and below `root` the hooks that they have not had yet.
    void Wake(Object& root);

private:
    using Components = std::vector<Ref<Component>>;

    void Wake(Components components);
    void WakeAttachedSince(std::size_t mark);

    std::array<Components, PhaseCount> scheduled_;
    Components attached_;
    /// While creation hooks run, the list of those that will start after them.
    Components* waking_ = nullptr;
    int buildDepth_ = 0;
    std::vector<std::unique_ptr<Object>> destroyed_;
};

}  // namespace engine
