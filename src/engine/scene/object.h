#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Data;

/// What a collider is to physics queries and contacts.
enum class Layer {
    Default,      ///< walls, floors and furniture
    Player,       ///< the player's capsule; walks through items
    Character,    ///< other people
    Item,         ///< things that can be carried
    Interactive,  ///< fixed triggers that the player aims at
    Zone,         ///< triggers that notice bodies, and that default rays ignore
};

enum class Inactive { Skip, Include };

/// A node of the scene: a name, a pose, components and children, all of which it owns.
class Object final : public Tracked {
public:
    std::string Name;
    std::string Tag = "Untagged";
    /// What the model file says about this node beyond its shape; null for objects made in code.
    const Data* Extras = nullptr;

    /// A new object at the root of the scene.
    static Object& Create(std::string name);
    Object& AddChild(std::string name);

    /// Runs the disable and destroy hooks here and below and empties every Ref, at once.
    /// The memory lasts until the end of the frame, so code may destroy the object it runs on.
    void Destroy();

    /// Keeps this root object when the scene changes.
    void KeepAcrossScenes() { kept_ = true; }

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and below active objects only.
    bool IsActive() const { return active_; }

    /// Set it before the object's colliders are enabled.
    void SetLayer(Layer layer) { layer_ = layer; }
    Layer GetLayer() const { return layer_; }

    Object* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
    /// Becomes the last child of `parent`, or a root for null.
    void SetParent(Object* parent, bool keepWorldPose = true);
    /// True for `ancestor` itself too.
    bool IsBelow(const Object& ancestor) const;

    /// The nearest descendant of that name, active or not; "A/B" finds a B below an A. Throws LoadError without one.
    Object& Find(std::string_view path) const;
    Object* TryFind(std::string_view path) const;
    /// Names from the root down, for messages.
    std::string Path() const;

    /// Calls visit(Object&) here and below, depth first. It must not move or destroy objects.
    template <class Visitor>
    void Visit(Visitor&& visit, Inactive inactive = Inactive::Include) {
        visit(*this);
        for (const auto& child : children_) {
            if (inactive == Inactive::Include || child->activeSelf_) child->Visit(visit, inactive);
        }
    }

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        T* component = new T(std::forward<Arguments>(arguments)...);
        Attach(std::unique_ptr<Component>(component), PhasesOf<T>());
        return *component;
    }

    /// The first component of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// As Get, but throws LoadError without one.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) FailOnMissing(typeid(T));
        return *component;
    }

    /// Every component of that type here and below, depth first.
    template <class T>
    std::vector<T*> GetAllBelow(Inactive inactive = Inactive::Include) {
        std::vector<T*> found;
        Visit(
            [&](Object& object) {
                for (const auto& component : object.components_) {
                    if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
                }
            },
            inactive);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEulerAngles() const { return EulerAngles(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(Vec3 position, const Quat& rotation);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    Vec3 Forward() const { return Rotation() * axis::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetPose(Vec3 position, const Quat& rotation);
    void CopyPose(const Object& other) { SetPose(other.Position(), other.Rotation()); }
    void LookAt(Vec3 point);

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Differs from its last reading whenever the world pose may have changed: what caches compare.
    unsigned PoseVersion() const;
    /// Starts or stops telling the component, through OnPoseInvalidated, when the world pose may have changed: for
    /// caches of many objects that would rather hear of the few that moved than ask each.
    void WatchPose(Component& watcher, bool isWatching);

private:
    friend class World;

    explicit Object(std::string name) : Name(std::move(name)) {}
    void Attach(std::unique_ptr<Component> component, std::bitset<PhaseCount> phases);
    [[noreturn]] void FailOnMissing(const std::type_info& type) const;
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void InvalidatePose();

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> poseWatchers_;
    Vec3 position_{};
    Quat rotation_ = NoRotation;
    Vec3 scale_{1};
    mutable Mat4 localToWorld_{1};
    mutable Quat worldRotation_ = NoRotation;
    mutable unsigned poseVersion_ = 0;
    mutable bool poseIsStale_ = true;
    Layer layer_ = Layer::Default;
    bool activeSelf_ = true;
    bool active_ = true;
    bool kept_ = false;
    bool dying_ = false;
};

/// An object template: a function that wires the fresh object it is given.
using Template = std::function<void(Object&)>;

/// Builds an object from a template and runs its creation and start hooks before returning.
Object& Instantiate(const Template& build, std::string name, Object* parent = nullptr);

/// Shows or hides an object that may be absent.
inline void SetActive(Object* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace engine
