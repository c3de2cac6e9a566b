/*
 * Keeps an item's enabled and selected states in step with its tag, trigger and outline, and
 * offers set-up helpers that add the components this relies on. OnCreate looks up outline and
 * colliders, then OnStart applies the starting state through ResetAll. State changes go through
 * virtual setters, so a subclass that overrides one also sees the calls made from here.
 */
#include "game/player/interactive_item.h"

#include "engine/physics/collider.h"
#include "game/player/hologram.h"
#include "game/player/light_volume_receiver.h"

namespace game {
namespace {

void AddTargetsBelow(Base_InteractiveItem& item, const Object& object) {
    // Returning here leaves out the preview's whole subtree, not just its own renderer.
    if (object.Get<Hologram>()) return;
    for (const auto& component : object.Components()) {
        if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get())) item.Outlinable_AddTarget(*renderer);
    }
    for (const auto& child : object.Children()) AddTargetsBelow(item, *child);
}

}  // namespace

void Base_InteractiveItem::OnCreate() {
    Outlinable = Owner().Get<engine::Outlinable>();
    ConfigureOutlinable();
    for (const auto& component : Owner().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (!collider) continue;
        (collider->IsTrigger() && !UseSphereCollider ? TriggerCollider : CollisionCollider) = collider;
    }
}

void Base_InteractiveItem::ResetAll() {
    SetIsSelected(false);
    SetIsEnabled(StartEnabled);
}

void Base_InteractiveItem::SetIsEnabled(bool enabled) {
    isEnabled = enabled;
    // The tag decides whether the interaction ray accepts the item, so it changes together with
    // the trigger. The solid collider is left alone: a disabled item still blocks and rests on
    // things.
    Owner().Tag = enabled ? tags::Interactables : tags::Untagged;
    if (TriggerCollider) TriggerCollider->SetEnabled(enabled);
    // Clears the selection in both directions, so that a disabled item cannot keep its outline.
    SetIsSelected(false);
}

void Base_InteractiveItem::SetIsSelected(bool selected) {
    isSelected = selected;
    if (Outlinable) Outlinable->SetEnabled(selected);
}

void Base_InteractiveItem::ConfigureOutlinable() {
    if (Outlinable) Outlinable->ShowsHiddenParts = false;
}

void Base_InteractiveItem::Outlinable_AddTarget(MeshRenderer& renderer) {
    if (!Outlinable) return;
    auto& targets = Outlinable->Targets;
    // The search prevents duplicates when listed objects overlap, such as a parent and its own
    // child.
    if (std::ranges::find(targets, &renderer, &Ref<MeshRenderer>::Get) == targets.end()) targets.push_back(renderer);
}

void Base_InteractiveItem::Outlinable_AddTargetChildRenderers() { AddTargetsBelow(*this, Owner()); }

void Base_InteractiveItem::Outlinable_RemoveAllTargets() {
    if (Outlinable) Outlinable->Targets.clear();
}

void Base_InteractiveItem::AddOutlinable() {
    Outlinable = Owner().Get<engine::Outlinable>();
    if (!Outlinable) Outlinable = Owner().Add<engine::Outlinable>();
    ConfigureOutlinable();
}

void Base_InteractiveItem::UpdateOutlinableObjects() {
    if (!Outlinable) Outlinable = Owner().Get<engine::Outlinable>();
    // Clearing first drops the outlines of objects that have since left the list; an empty list
    // therefore leaves no targets.
    Outlinable_RemoveAllTargets();
    if (List_ObjectsToOutline.empty()) log::Error("You need to add objects in the list of outlinables object first!");
    for (const Object* object : List_ObjectsToOutline) AddTargetsBelow(*this, *object);
}

// Decides by the first collider alone. A solid one gets a trigger beside it, a trigger gets a
// solid box, and no collider gets both boxes. With UseSphereCollider, nothing is added unless the
// first collider is solid.
void Base_InteractiveItem::AddTriggerAndCollisionCollider() {
    const Collider* first = Owner().Get<Collider>();
    if (first && !first->IsTrigger()) return AddTriggerOnlyCollider();
    if (UseSphereCollider) return;
    if (!first) AddTriggerOnlyCollider();
    CollisionCollider = AddFittedBox(false);
}

void Base_InteractiveItem::AddTriggerOnlyCollider() { TriggerCollider = AddFittedBox(true); }

Collider& Base_InteractiveItem::AddFittedBox(bool isTrigger) {
    auto& box = Owner().Add<BoxCollider>(Vec3(0), Vec3(1), isTrigger);
    AdjustBoxCollider(box);
    return box;
}

void Base_InteractiveItem::AdjustBoxCollider(Collider& collider) {
    auto* box = dynamic_cast<BoxCollider*>(&collider);
    if (!box) return;
    Bounds bounds;
    for (const auto* renderer : Owner().GetAllBelow<MeshRenderer>(Inactive::Skip)) {
        bounds.Enclose(renderer->WorldBounds());
    }
    // Without visible meshes the box keeps the values it had, which for a new one are those given
    // in AddFittedBox.
    if (bounds.IsEmpty()) return log::Warning("No MeshRenderers found in the children.");
    box->SetCenter(bounds.Center() - Owner().Position());
    box->SetSize(bounds.Size());
}

void Base_InteractiveItem::AddLightVolumeReceiver() {
    if (!Owner().Get<CustomLightVolumeReceiver>()) Owner().Add<CustomLightVolumeReceiver>();
}

void Base_InteractiveItem::AddRigidbody() {
    if (!Owner().Get<RigidBody>()) Rigidbody = Owner().Add<RigidBody>();
}

}  // namespace game
