/*
 * Runs the life of components and scenes. Attached components queue until a phase begins or the
 * outermost Build ends; then the whole batch is created before any of it is started and scheduled.
 * Destruction runs the hooks and empties references at once, while the memory waits for
 * FreeDestroyed. The scene functions and Instantiate work on the one running World.
 */
#include "engine/scene/world.h"

#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

// Run picks the hook by the phase's number, so this order must match that of Phase.
constexpr std::array<void (Component::*)(), PhaseCount> Hooks{&Component::OnPhysicsStep, &Component::OnFrame,
                                                              &Component::OnThink, &Component::OnAnimate,
                                                              &Component::OnLateFrame};

}  // namespace

void World::ChangeScene() {
    if (NextScene.empty()) return;
    DestroyAll(false);
    FreeDestroyed();
    // Set before the build, so CurrentName already gives the new name there, and emptied so that
    // the next call does nothing.
    CurrentScene = std::exchange(NextScene, {});
    Build(Scenes.at(CurrentScene));
}

void World::DestroyAll(bool keptObjectsToo) {
    // Collected first, because Destroy takes roots out of the list walked here.
    std::vector<Object*> doomed;
    for (const auto& root : Roots) {
        if (keptObjectsToo || !root->kept_) doomed.push_back(root.get());
    }
    Destroy(doomed);
}

void World::Destroy(const std::vector<Object*>& objects) {
    // Everything that goes together can still be reached while any of it says goodbye.
    std::vector<Object*> dying;
    for (Object* root : objects) {
        root->Visit([&](Object& object) {
            // Objects already dying are passed over, so their hooks run once even if a hook
            // destroys them again.
            if (!std::exchange(object.dying_, true)) dying.push_back(&object);
        });
    }
    for (Object* object : dying) {
        // Cleared first, so that RefreshRunning calls OnDisable on running components before their
        // OnDestroy.
        object->active_ = false;
        for (const auto& component : object->components_) {
            component->RefreshRunning();
            if (component->created_) component->OnDestroy();
        }
    }
    for (Object* object : dying) {
        for (const auto& component : object->components_) component->Expire();
        object->Expire();
    }
    // Keeps the memory alive, since a hook of the object may still be running.
    for (Object* root : objects) destroyed_.push_back(root->Detach());
}

void World::FreeDestroyed() {
    if (destroyed_.empty()) return;
    destroyed_.clear();
    for (Components& list : scheduled_) std::erase_if(list, [](const auto& component) { return !component; });
}

void World::Run(Phase phase) {
    // Components attached during one phase are awake by the next.
    WakeAttachedSince(0);
    const Components& list = scheduled_[int(phase)];
    // The count is taken beforehand, so components scheduled during this phase wait for its next
    // run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->running_) (component->*Hooks[int(phase)])();
    }
}

void World::ForEachCreated(const std::function<void(Component&)>& call) {
    // A separate list, because a call may change the tree. Destroyed components keep their memory
    // until FreeDestroyed, so IsAlive can still be asked.
    const std::vector<Component*> all = scene::FindAll<Component>(Inactive::Skip);
    for (Component* component : all) {
        if (component->IsAlive() && component->created_) call(*component);
    }
}

void World::OnAttached(Component& component) { attached_.push_back(component); }

void World::Build(const std::function<void()>& build) {
    // Components queued before this build stay queued; only later ones are woken at its end.
    const std::size_t mark = attached_.size();
    ++buildDepth_;
    build();
    if (--buildDepth_ == 0) WakeAttachedSince(mark);
}

void World::WakeAttachedSince(std::size_t mark) {
    if (attached_.size() <= mark) return;
    // Taken off the queue before waking, since the hooks may attach more.
    Components fresh(attached_.begin() + std::ptrdiff_t(mark), attached_.end());
    attached_.resize(mark);
    Wake(std::move(fresh));
}

void World::Wake(Object& root) {
    Components sleeping;
    root.Visit(
        [&](Object& object) {
            for (const auto& component : object.components_) {
                if (!component->started_) sleeping.push_back(*component);
            }
        },
        Inactive::Skip);
    if (buildDepth_ > 0) {
        // Left to the end of the outermost Build, so that no hook sees half-wired objects.
        attached_.insert(attached_.end(), sleeping.begin(), sleeping.end());
    } else {
        Wake(std::move(sleeping));
    }
}

void World::Wake(Components components) {
    const auto isAwake = [](const Component* component) { return component && component->owner_->active_; };

    Components* const outer = std::exchange(waking_, &components);
    // By index, because a wake from within OnCreate appends to this list through waking_.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        // Inactive components are dropped here, and SetActive finds them again later. Those handed
        // over by an inner wake are already created and pass by.
        if (!isAwake(component) || std::exchange(component->created_, true)) continue;
        component->OnCreate();
        component->RefreshRunning();
    }
    waking_ = outer;

    if (outer) {
        // An inner wake creates its components at once but leaves starting them to the outermost,
        // after everything there is created.
        outer->insert(outer->end(), components.begin(), components.end());
        return;
    }
    // waking_ is null by now, so a wake from OnStart runs on its own list and cannot grow this
    // one.
    for (Component* component : components) {
        if (!isAwake(component) || !component->created_ || std::exchange(component->started_, true)) continue;
        for (int phase = 0; phase < PhaseCount; ++phase) {
            if (component->phases_[phase]) scheduled_[phase].push_back(component);
        }
        component->OnStart();
    }
}

Object& Instantiate(const Template& build, std::string name, Object* parent) {
    Object& object = parent ? parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    World::Get().Build([&] { build(object); });
    return object;
}

void scene::Register(std::string name, std::function<void()> build) {
    World::Get().Scenes[std::move(name)] = std::move(build);
}

void scene::Load(const std::string& name) {
    World& world = World::Get();
    if (!world.Scenes.contains(name)) throw LoadError("There is no scene \"" + name + "\"");
    // Only noted here, so the last Load before ChangeScene wins.
    world.NextScene = name;
}

const std::string& scene::CurrentName() { return World::Get().CurrentScene; }

const std::vector<std::unique_ptr<Object>>& scene::Roots() { return World::Get().Roots; }

Object* scene::TryFind(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& root : Roots()) {
        Object* found = nullptr;
        if (root->Name == path.substr(0, slash)) {
            found = slash == path.npos ? root.get() : root->TryFind(path.substr(slash + 1));
        }
        // For "A/B" a root named A is first searched for B; failing that, the whole path is sought
        // below the root.
        if (found || (found = root->TryFind(path))) return found;
    }
    return nullptr;
}

}  // namespace engine
