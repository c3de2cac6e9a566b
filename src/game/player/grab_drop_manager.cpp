/*
 * Runs the player's hand: takes an item in, and lets it go onto a surface or grill, into a
 * container or by a throw. The ways out here use CurrentGrabbedItem first and call LetGo last,
 * since isGrabbing also decides whether the item's collider is restored. The onGrab and onDrop
 * events tell the drop-offs when to open and close.
 */
#include "game/player/grab_drop_manager.h"

#include "engine/audio/audio.h"
#include "engine/text/localization.h"
#include "game/core/global_variables.h"
#include "game/kitchen/grill.h"
#include "game/player/simple_interact_manager.h"

namespace game {
namespace {

constexpr float AimLength = 10;
constexpr float FastestThrow = 10;

/// Moves an item towards the eye until all of it is on this side of the nearest wall.
void PullOutOfWalls(Base_Grab& item, Vec3 eye) {
    if (!item.CollisionCollider) return;
    constexpr int Steps = 6;
    // One sixth of the way to the eye, so an item 1.2 away moves 0.2 at a time. The loop ends with
    // the sixth move, so normalize is not given the zero distance left after it.
    const Vec3 step = (eye - item.CollisionCollider->WorldBounds().Center()) / float(Steps);
    for (int i = 0; i < Steps; ++i) {
        const Bounds box = item.CollisionCollider->WorldBounds();
        const Vec3 away = box.Center() - eye;
        Collider* found[1];
        // Two tests are needed: the ray finds an item wholly past a thin wall, the box one that is
        // stuck in it while its centre is still in view.
        const bool isBehind =
            physics::Raycast({eye, glm::normalize(away)}, glm::length(away), {Layer::Default}, Triggers::Ignore)
                .has_value();
        const bool isInside =
            !physics::OverlapBox(box.Center(), box.Extents(), NoRotation, found, {Layer::Default}, Triggers::Ignore)
                 .empty();
        if (!isBehind && !isInside) return;
        item.Owner().SetPosition(item.Owner().Position() + step);
    }
}

}  // namespace

void GrabDropManager::OnCreate() {
    instance = this;
    AudioSource = Owner().Get<engine::AudioSource>();
}

void GrabDropManager::OnGrab(Base_Grab& GrabbedItem) {
    if (isGrabbing) return;
    // Raised before the item is stored, so a listener still finds the previous value in
    // CurrentGrabbedItem.
    onGrab();
    CurrentGrabbedItem = GrabbedItem;
    AudioSource->PlayOneShot(GrabbedItem.Audio_OnGrab);
    SimpleInteractManager::instance->NewHologram(GrabbedItem);
    Object& item = GrabbedItem.Owner();
    item.SetParent(GrabParent, false);
    item.SetLocalPose(GrabbedItem.GrabParent_LocalPosition, Euler(GrabbedItem.GrabParent_LocalRotation_Euler));
    item.SetLocalScale(1);
    SetIsGrabbing(true);
}

void GrabDropManager::OnDrop(bool hasBeenThrown, Base_DropOff* DropOff, bool isDroppedInTrashCan) {
    CurrentGrabbedItem->OnDrop(hasBeenThrown, DropOff, isDroppedInTrashCan, false);
    onDrop();
}

void GrabDropManager::SetIsGrabbing(bool grabbing) {
    isGrabbing = grabbing;
    SetCanThrow(grabbing);
    if (!grabbing) SimpleInteractManager::instance->DisableCurrentHologram();
}

void GrabDropManager::SetCanThrow(bool allowed) {
    canThrow = allowed;
    SimpleInteractManager::instance->Set_Button_InteractAlt_IsShowing(allowed, Translate("Interaction_THROW"));
}

void GrabDropManager::LetGo() {
    SetIsGrabbing(false);
    CurrentGrabbedItem = nullptr;
}

void GrabDropManager::DropOnSurface(Vec3 DropPosition, const Quat& DropRotation) {
    Base_Grab& item = *CurrentGrabbedItem;
    item.Owner().SetParent(nullptr);
    item.Owner().SetPose(DropPosition, DropRotation);
    AudioSource->PlayOneShot(item.Audio_OnDrop);
    OnDrop(false, nullptr, false);
    // Before LetGo, because SetPhysicsIsEnabled switches the collider only while isGrabbing is
    // true.
    item.SetPhysicsIsEnabled(true);
    LetGo();
}

void GrabDropManager::DropOnGrillCookingSurface(Vec3 DropPosition, const Quat& DropRotation,
                                                Grill_Cooking_Surface& grill) {
    // Before the drop, which ends by clearing CurrentGrabbedItem.
    grill.AddItemOnGrill(*CurrentGrabbedItem);
    DropOnSurface(DropPosition, DropRotation);
}

void GrabDropManager::DropInContainer() {
    OnDrop(false, nullptr, false);
    AudioSource->PlayOneShot(CurrentGrabbedItem->Audio_OnDrop, 0.7f);
    LetGo();
}

void GrabDropManager::TryThrowGrabbedItem() {
    if (!isGrabbing || !canThrow) return;
    Base_Grab& item = *CurrentGrabbedItem;
    // Measured while the item still hangs from GrabParent, whose scale the calculation undoes.
    const Vec3 from = ApparentPosition(item.Owner().Position());
    item.Owner().SetParent(nullptr);
    OnDrop(true, nullptr, false);
    if (item.Rigidbody) Launch(item, from);
    AudioSource->PlayOneShot(item.Audio_OnThrow);
    LetGo();
}

void GrabDropManager::Launch(Base_Grab& item, Vec3 from) {
    const Object& camera = *GlobalVariablesManager::PlayerCamera;
    const Vec3 forward = camera.Forward();
    Vec3 velocity = forward * FastestThrow + axis::Up * 1.2f;
    const Ray aim{camera.Position() - forward * 0.2f, forward};
    if (const auto hit = physics::Raycast(aim, AimLength, LayerMaskToDetectForThrow)) {
        from += forward * item.ForwardOffsetBeforeThrow;
        if (item.UseCustomRotation_BeforeThrow) item.Owner().SetRotation(Euler(item.CustomLocalRotation_BeforeThrow));
        // Near targets get a softer throw. The ray starts 0.2 behind the camera, so a wall 0.4
        // ahead reads 0.6; with ThrowSpeed 10 that gives 6, halved to 3, plus 1 upwards. From a
        // reading of 1 on it is 5, and without a hit 10.
        velocity = forward * std::clamp(item.ThrowSpeed * hit->Distance, 0.0f, FastestThrow) * 0.5f + axis::Up;
    }
    item.Owner().SetLocalScale(1);
    item.Owner().SetPosition(from);
    PullOutOfWalls(item, camera.Position());
    item.SetPhysicsIsEnabled(true);
    item.Rigidbody->AddVelocity(velocity);
}

Vec3 GrabDropManager::ApparentPosition(Vec3 heldPoint) const {
    const Vec3 eye = GlobalVariablesManager::PlayerCamera->Position();
    // Stays on the line from the eye through the held point, so the item does not seem to jump
    // aside when it leaves the hand. At scale 0.5, a point 0.4 away moves to 0.8. The x scale
    // stands for all three axes and must not be zero.
    return eye + (heldPoint - eye) / GrabParent->WorldScale().x;
}

}  // namespace game
