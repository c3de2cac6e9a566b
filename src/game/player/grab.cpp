/*
 * Gives an item its behaviour in the hand, on a surface and back in the pool: which look is shown,
 * whether physics moves it and which sounds it makes. A grab goes through GrabDropManager first,
 * whose state then affects what happens to the item's collider. The looks are separate objects
 * switched on and off, with Default_Obj standing in for a missing one.
 */
#include "game/player/grab.h"

#include "engine/audio/audio.h"
#include "game/kitchen/cooking.h"
#include "game/player/drop_off.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/hologram.h"

namespace game {

void Base_Grab::OnCreate() {
    Base_InteractiveItem::OnCreate();
    AudioSource = Owner().Get<engine::AudioSource>();
    for (MeshRenderer* renderer : Owner().GetAllBelow<MeshRenderer>()) Array_MeshRenderers.push_back(renderer);
    Rigidbody = Owner().Get<RigidBody>();
    SetPhysicsIsEnabled(false);
}

void Base_Grab::ResetAll() {
    Base_InteractiveItem::ResetAll();
    canPlayAudioCollision = true;
    if (HologramDropOnSurface) {
        HologramDropOnSurface->Owner_BaseGrab = this;
        HologramDropOnSurface->ReturnToOwner();
    }
    // Undoes any tag set through SetPoolTagName.
    PoolTagName = Name(ItemType);

    CurrentDropOffThisItemIsIn = nullptr;
    Owner().SetLocalScale(1);
    SetIsDefaultObj();
    if (Rigidbody) Rigidbody->SetKinematic(true);
    // Set directly, as SetPhysicsIsEnabled leaves the collider alone while the hand is empty.
    if (CollisionCollider) CollisionCollider->SetEnabled(true);
}

void Base_Grab::OnGrab() {
    // Must come first: it sets isGrabbing, without which SetPhysicsIsEnabled below would leave the
    // collider on. With a full hand it returns at once, yet the steps below still run, hence the
    // need for an empty hand.
    GrabDropManager::instance->OnGrab(*this);
    SetIsGrabbedObj();
    // Frees the slot the item lay in, so that it accepts items again.
    if (CurrentDropOffThisItemIsIn) CurrentDropOffThisItemIsIn->RemoveItem();
    SetPhysicsIsEnabled(false);
    Base_InteractiveItem::SetIsEnabled(false);
}

void Base_Grab::OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                       bool isLoadedFromData) {
    CurrentDropOffThisItemIsIn = DropOffDestination;
    // A thrown item gets its scale back in Launch, after being detached.
    if (!hasBeenThrown) Owner().SetLocalScale(1);
    const bool isSilent = hasBeenThrown || isDroppedInTrashCan || isLoadedFromData;
    if (!isSilent && AudioSource) AudioSource->PlayOneShot(Audio_OnDrop);

    // Buns keep the look that cooking gave them.
    if (DropOffDestination && DropOffDestination->DressesItems()) {
        SetIsDressedObj();
    } else if (!dynamic_cast<Buns*>(this)) {
        SetIsDefaultObj();
    }
    Base_InteractiveItem::SetIsEnabled(true);
}

void Base_Grab::OnCollisionEnter(Collider&) {
    if (!canPlayAudioCollision || !Audio_OnCollision || !Owner().IsActive()) return;
    // A sound still playing is not started over, but the mute below begins in either case.
    if (!AudioSource->IsPlaying()) AudioSource->PlayOneShot(Audio_OnCollision);
    Coroutine_TimerCollision.Stop();
    Coroutine_TimerCollision = Start(MuteCollisions());
}

Routine Base_Grab::MuteCollisions() {
    canPlayAudioCollision = false;
    // Contacts during this second are ignored and do not prolong it. If the routine is stopped
    // early, the flag stays false until ResetAll.
    for (TimerCollision = 0; TimerCollision < 1; TimerCollision += time::Delta()) co_await NextFrame{};
    canPlayAudioCollision = true;
}

void Base_Grab::SetPhysicsIsEnabled(bool isPhysicsEnabled) {
    if (Rigidbody) Rigidbody->SetKinematic(!isPhysicsEnabled);
    const GrabDropManager* hand = GrabDropManager::instance;
    if (CollisionCollider && hand && hand->isGrabbing) CollisionCollider->SetEnabled(isPhysicsEnabled);
}

void Base_Grab::DisableColliderOnly() {
    if (CollisionCollider) CollisionCollider->SetEnabled(false);
}

void Base_Grab::SetIsGrabbedObj() {
    // These two keep the look they have when they are picked up.
    if (ItemType == ItemType::Packaging_Burger_Box || ItemType == ItemType::BurgerToServe) return;
    SetActive(Dressed_Obj, false);
    SetActive(Default_Obj, !Grab_Obj);
    SetActive(Grab_Obj, true);
}

void Base_Grab::SetIsDressedObj() {
    if (ItemType == ItemType::BurgerToServe) return;
    SetActive(Default_Obj, !Dressed_Obj);
    SetActive(Dressed_Obj, true);
    SetActive(Grab_Obj, false);
    SetActive(Served_Obj, false);
}

void Base_Grab::SetIsDefaultObj() {
    for (Object* look : {Dressed_Obj, Grab_Obj, Served_Obj}) SetActive(look, false);
    SetActive(Default_Obj, true);
}

void Base_Grab::SetIsServedObj() {
    if (Served_Obj) SetActive(Default_Obj, false);
    SetActive(Served_Obj, true);
    SetActive(Dressed_Obj, false);
}

void Base_Grab::AddAudioSource() {
    if (Owner().Get<engine::AudioSource>()) return;
    AudioSource = Owner().Add<engine::AudioSource>();
    AudioSource->IsSpatial = true;
}

}  // namespace game
