#pragma once

#include <vector>

#include "game/core/prelude.h"
#include "game/kitchen/item_type.h"

namespace engine {
class MeshRenderer;
class Outlinable;
class RigidBody;
}  // namespace engine

namespace game {

namespace tags {
/// What the interaction ray takes for a target.
inline constexpr const char* Interactables = "Interactables";
/// What things may be put down on.
inline constexpr const char* Surface = "Surface";
inline constexpr const char* Untagged = "Untagged";
}  // namespace tags

/// Anything the player can aim at and use. It is a target while enabled, and outlined while selected.
class Base_InteractiveItem : public Component {
public:
    Ref<engine::Outlinable> Outlinable;
    bool isSelected = false;
    game::ItemType ItemType = ItemType::None;
    /// What ResetAll returns isEnabled to.
    bool StartEnabled = true;
    bool isEnabled = false;
    /// Its collider counts as the solid one even if it is a trigger.
    bool UseSphereCollider = false;
    /// Both are found among the object's own colliders at creation.
    Ref<Collider> TriggerCollider, CollisionCollider;
    Ref<RigidBody> Rigidbody;
    /// What UpdateOutlinableObjects outlines.
    std::vector<Ref<Object>> List_ObjectsToOutline;

    void OnCreate() override;
    void OnStart() override { ResetAll(); }

    virtual void ResetAll();
    virtual void SetIsEnabled(bool enabled);
    virtual void SetIsSelected(bool selected);
    virtual void OnInteract() {}
    virtual void OnInteractAlt() {}

    void ConfigureOutlinable();
    void Outlinable_AddTarget(MeshRenderer& renderer);
    /// Every renderer below the item, previews apart.
    void Outlinable_AddTargetChildRenderers();
    void Outlinable_RemoveAllTargets();

    /// Set-up, for building a scene.
    void AddOutlinable();
    void UpdateOutlinableObjects();
    /// Adds whichever of the two boxes is missing, fitted to the visible meshes.
    void AddTriggerAndCollisionCollider();
    void AddTriggerOnlyCollider();
    void AdjustBoxCollider(Collider& collider);
    void AddLightVolumeReceiver();
    void AddRigidbody();

private:
    Collider& AddFittedBox(bool isTrigger);
};

/// Something that can be used without being a target of the interaction ray.
class I_Interactable {
public:
    virtual void OnInteract() = 0;

protected:
    ~I_Interactable() = default;
};

}  // namespace game
