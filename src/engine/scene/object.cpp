/*
 * Keeps the scene tree: the links between nodes, the active state that flows down them and the
 * world poses worked out on demand. Changing a local pose marks a node and all below it stale, and
 * LocalToWorld rebuilds the cached matrix and rotation at the next reading. The lists of children
 * and roots own the nodes, so a move or a destruction takes the node out through Detach. World
 * creates, wakes and destroys components, and must exist before the first object is made.
 */
#include "engine/scene/object.h"

#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/type_name.h"
#include "engine/scene/world.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

/// Looks exactly `depth` levels below the children; notes whether the tree goes on beneath that.
Object* FindAtDepth(const Object& parent, std::string_view name, int depth, bool& goesDeeper) {
    for (const auto& child : parent.Children()) {
        if (depth > 0) {
            if (Object* found = FindAtDepth(*child, name, depth - 1, goesDeeper)) return found;
        } else if (child->Name == name) {
            return child.get();
        } else if (!child->Children().empty()) {
            // Tells TryFind that a pass one level deeper is worth making.
            goesDeeper = true;
        }
    }
    return nullptr;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = created_ && enabled_ && owner_->IsActive();
    if (running == running_) return;
    // Stored before the hook runs, so a hook that comes back here in the same state does not run a
    // second time.
    running_ = running;
    running ? OnEnable() : OnDisable();
}

Object& Object::Create(std::string name) { return *World::Get().Roots.emplace_back(new Object(std::move(name))); }

Object& Object::AddChild(std::string name) {
    Object& child = *children_.emplace_back(new Object(std::move(name)));
    child.parent_ = this;
    // Without this a child made below an inactive parent would count as active.
    child.active_ = active_;
    return child;
}

void Object::Destroy() {
    if (!dying_) World::Get().Destroy({this});
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = parent_ ? parent_->children_ : World::Get().Roots;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Ownership moves out before the erase, which would otherwise delete the object.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    const bool wasActive = active_;
    RefreshActive();
    // RefreshActive only enables components that were already created; Wake creates and starts
    // those attached while the object was inactive.
    if (active_ && !wasActive) World::Get().Wake(*this);
}

void Object::RefreshActive() {
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->active_);
    if (active == active_) return;
    active_ = active;
    // By index: a hook may add components and children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Routines end when the object turns inactive. Disabling just the component through
        // SetEnabled does not stop them here.
        if (!active) components_[i]->StopAllRoutines();
        components_[i]->RefreshRunning();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Object* child = children_[i].get();
        child->RefreshActive();
        const bool siblingsChanged = i >= children_.size() || children_[i].get() != child;
        // The loop's increment wraps this to 0 and the walk starts over. If a hook under child 1
        // removes child 0, child 2 slides to place 1 and would be skipped. Children already done
        // return at once, because their state matches.
        if (siblingsChanged) i = std::size_t(-1);
    }
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    // IsBelow is also true for the object itself, so neither it nor a descendant can become its
    // parent and close a loop.
    if (dying_ || (parent && (parent->dying_ || parent->IsBelow(*this)))) return;
    // Read before Detach, because the world pose depends on the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    std::unique_ptr<Object> self = Detach();
    parent_ = parent;
    (parent ? parent->children_ : World::Get().Roots).push_back(std::move(self));
    InvalidatePose();

    if (keepWorldPose) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
        // World scale 2 under a parent of scale 4 gives local scale 0.5. If the parent is flat
        // along an axis there is no quotient, and the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
        SetPose(position, rotation);
    }
    // Works out the active state anew under the new parent, and wakes components if the move
    // turned the object active.
    SetActive(activeSelf_);
}

bool Object::IsBelow(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsBelow(ancestor));
}

Object& Object::Find(std::string_view path) const {
    Object* found = TryFind(path);
    if (!found) throw LoadError(Path() + ": no node \"" + std::string(path) + "\"");
    return *found;
}

Object* Object::TryFind(std::string_view path) const {
    const std::size_t slash = path.find('/');
    bool goesDeeper = true;
    // One pass for each depth, so a child wins over a grandchild of the same name. The search ends
    // when a pass reports nothing beneath its level.
    for (int depth = 0; std::exchange(goesDeeper, false); ++depth) {
        if (Object* found = FindAtDepth(*this, path.substr(0, slash), depth, goesDeeper)) {
            // The nearest match of the first name decides: if it has no B below, "A/B" fails even
            // where a farther A has one.
            return slash == path.npos ? found : found->TryFind(path.substr(slash + 1));
        }
    }
    return nullptr;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + Name : Name; }

void Object::Attach(std::unique_ptr<Component> component, std::bitset<PhaseCount> phases) {
    component->owner_ = this;
    component->phases_ = phases;
    // This only queues the component. Its hooks run when World wakes it, so the caller of Add can
    // still set it up.
    World::Get().OnAttached(*components_.emplace_back(std::move(component)));
}

void Object::FailOnMissing(const std::type_info& type) const { throw LoadError(Path() + ": no " + TypeName(type)); }

void Object::SetLocalPosition(Vec3 position) {
    if (position == position_) return;
    position_ = position;
    InvalidatePose();
}

void Object::SetLocalRotation(const Quat& rotation) {
    if (rotation == rotation_) return;
    rotation_ = rotation;
    InvalidatePose();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    InvalidatePose();
}

void Object::SetLocalPose(Vec3 position, const Quat& rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

Quat Object::Rotation() const {
    // Called for its side effect: it brings worldRotation_ up to date.
    LocalToWorld();
    return worldRotation_;
}

Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation off.
    SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void Object::SetPose(Vec3 position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Object::LookAt(Vec3 point) {
    const Vec3 toward = point - Position();
    // Within a millionth of a unit there is no usable direction, and the rotation stays as it is.
    if (SquaredLength(toward) > 1e-12f) SetRotation(LookRotation(toward));
}

const Mat4& Object::LocalToWorld() const {
    if (!poseIsStale_) return localToWorld_;
    localToWorld_ = Compose(position_, rotation_, scale_);
    worldRotation_ = rotation_;
    if (parent_) {
        localToWorld_ = parent_->LocalToWorld() * localToWorld_;
        // The parent's rotation is fresh only because its LocalToWorld has just been called.
        worldRotation_ = parent_->worldRotation_ * rotation_;
    }
    poseIsStale_ = false;
    // Counts rebuilds, not changes: several moves between two readings raise it once. PoseVersion
    // therefore rebuilds before it answers.
    ++poseVersion_;
    return localToWorld_;
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes(LocalToWorld());
    // Axes flattened by a zero scale have no inverse, so every point then maps to the origin.
    return glm::determinant(axes) == 0 ? Vec3() : glm::inverse(axes) * (world - Position());
}

unsigned Object::PoseVersion() const {
    LocalToWorld();
    return poseVersion_;
}

void Object::InvalidatePose() {
    // A stale object has only stale descendants.
    if (std::exchange(poseIsStale_, true)) return;
    for (Component* watcher : poseWatchers_) watcher->OnPoseInvalidated();
    for (const auto& child : children_) child->InvalidatePose();
}

void Object::WatchPose(Component& watcher, bool isWatching) {
    // Removed first, so watching twice leaves one entry.
    std::erase(poseWatchers_, &watcher);
    if (isWatching) poseWatchers_.push_back(&watcher);
}

}  // namespace engine
