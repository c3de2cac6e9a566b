/*
 * Takes items from the hand or out of the air into the trash can, and full bags into the big bin.
 * Both ways into the can meet in TryThrowItem, which refuses what may not go, and then in
 * ThrowAwayCurrentGrabbedItem, which empties a basket or returns a pooled item to its pool and
 * counts the trash. TakeOutTrashBag and PutBackTrashBag change whether a bag is inside, and the
 * garbage mesh follows from that and the count.
 */
#include "game/management/trash.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/audio_manager.h"
#include "game/core/pool_manager.h"
#include "game/kitchen/fryer.h"
#include "game/management/delivery_package.h"
#include "game/player/grab_drop_manager.h"

namespace game {
namespace {

constexpr AnimatorParameter CloseLid = "CloseLid";

// The drop is not told which item it is for, so the item given here must be the one in the hand.
void ParkHeldItem(Base_Grab& item, bool isDroppedInTrashCan) {
    GrabDropManager::instance->OnDrop(false, nullptr, isDroppedInTrashCan);
    PoolManager::instance->ReparentToPools(item.GetPoolTagName(), item.Owner());
    GrabDropManager::instance->SetIsGrabbing(false);
}

}  // namespace

void TrashBagFull::OnCollisionEnter(Collider& other) {
    Base_Grab::OnCollisionEnter(other);
    if (other.Owner().Tag == "BigTrashBinLid") AudioSource->PlayOneShot(Audio_HitLid);
}

void TrashCan::OnCreate() {
    Base_InteractiveItem::OnCreate();
    AudioSource = Owner().Require<engine::AudioSource>();
}

void TrashCan::OnStart() {
    Base_InteractiveItem::OnStart();
    SetHasTrashBagInside(true);
    GrabDropManager::instance->onGrab.Add(*this, &TrashCan::OnGrab);
    GrabDropManager::instance->onDrop.Add(*this, &TrashCan::OnDrop);
}

void TrashCan::OnInteract() {
    if (Base_Grab* item = Held()) TryThrowItem(*item, false);
}

void TrashCan::OnEvent_TriggerEnter_Interior(Collider& ObjectDetected) {
    auto* item = ObjectDetected.Owner().Get<Base_Grab>();
    // One fall counts once: not for the trigger that the item is aimed by, nor for a second collider of a taken item.
    if (item && !ObjectDetected.IsTrigger() && item->Owner().IsActive()) TryThrowItem(*item, true);
}

bool TrashCan::CheckIfItemCanBeTrashed(game::ItemType ItemTypeToCheck) const {
    return std::ranges::count(List_ItemsThatCantBeTrashed, ItemTypeToCheck) == 0;
}

bool TrashCan::TakesFromTheHand(const Base_Grab& item) const {
    if (!CheckIfItemCanBeTrashed(item.ItemType)) return false;
    // A basket is emptied, or refused with the buzzer when there is nothing in it.
    return dynamic_cast<const FriesBasket*>(&item) || item.Owner().Get<Pooled>();
}

void TrashCan::TryThrowItem(Base_Grab& ItemToThrow, bool ByThrowIn) {
    if (!CheckIfItemCanBeTrashed(ItemToThrow.ItemType)) return;
    const auto* package = dynamic_cast<DeliveryPackage*>(&ItemToThrow);
    // The refill routine goes on using the box until its last step, so a box in the middle of one
    // is refused.
    if (package && package->GetIsAnimatingRefill()) return AudioManager::instance->Error->Play();
    ThrowAwayCurrentGrabbedItem(ItemToThrow, ByThrowIn);
}

void TrashCan::ThrowAwayCurrentGrabbedItem(Base_Grab& ItemToThrow, bool ByThrowIn) {
    if (auto* basket = dynamic_cast<FriesBasket*>(&ItemToThrow)) {
        // Leaves before the sound and the count, so an empty basket adds no trash. A filled one
        // loses its contents but is not itself taken away.
        if (basket->GetCurrentFillType() == FriesBasket_FillType::None) return AudioManager::instance->Error->Play();
        basket->SetBasketIsFilled(FriesBasket_FillType::None);
    } else if (!ItemToThrow.Owner().Get<Pooled>()) {
        // Without a pool there is nowhere to put the item, so it is left as it is, with no sound.
        return;
    } else if (ByThrowIn) {
        // An item that fell in is no longer in the hand, so the hand's drop steps are skipped.
        PoolManager::instance->ReparentToPools(ItemToThrow.GetPoolTagName(), ItemToThrow.Owner());
    } else {
        ParkHeldItem(ItemToThrow, true);
    }
    AudioSource->PlayOneShot(Audio_ThrowIn);
    AddTrash();
}

void TrashCan::TakeOutTrashBag() {
    // The bag goes straight into the hand, which therefore has to be empty.
    if (!hasTrashBagInside || Held()) return;
    PoolManager::instance->SpawnFromPool(TrashBagFull::PoolTag)->Require<TrashBagFull>().OnGrab();
    SetHasTrashBagInside(false);
}

void TrashCan::PutBackTrashBag(TrashBagFull& trashbagfull) {
    ParkHeldItem(trashbagfull, false);
    AudioSource->PlayOneShot(Audio_PutBackTrashBag);
    SetHasTrashBagInside(true);
}

void TrashCan::AddTrash() {
    ++CurrentAmountOfTrash;
    UpdateGarbageMesh();
}

void TrashCan::SetHasTrashBagInside(bool isInside) {
    hasTrashBagInside = isInside;
    TrashBagOpenMesh->SetActive(isInside);
    UpdateGarbageMesh();
}

void TrashCan::UpdateGarbageMesh() {
    for (Object* garbage : List_GarbageMeshes) {
        // Only the first mesh is ever shown, once there is a bag with at least one piece of trash;
        // the others are kept hidden.
        garbage->SetActive(garbage == List_GarbageMeshes.front() && hasTrashBagInside && CurrentAmountOfTrash > 0);
    }
}

void BigTrashBin::OnCreate() {
    Opening = Owner().Require<Collider>();
    AudioSource = Owner().Require<engine::AudioSource>();
}

void BigTrashBin::OnTriggerEnter(Collider& other) {
    if (!Opening->Enabled() || other.Owner().Tag != tags::Interactables || !other.Owner().Get<TrashBagFull>()) return;
    // Closed to further bags at once: the check above ignores whatever enters while the opening is
    // disabled.
    Opening->SetEnabled(false);
    Animator->SetTrigger(CloseLid);
    AudioSource->PlayOneShot(ImpactBottom);
    AudioSource->PlayOneShot(ClosedLid, 0.75f);
    other.Owner().SetActive(false);
}

void BigTrashBin::AnimEvent_EndCloseLid() { AudioSource->PlayOneShot(ClosedLid); }

}  // namespace game
