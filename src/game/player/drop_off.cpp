/*
 * Lets the held item be put in a place, shown beforehand by a hologram. The hand's onGrab and
 * onDrop events open and close the places, and an interaction moves the item from the hand into
 * one. A slot also empties its accepted list until the item is grabbed again.
 */
#include "game/player/drop_off.h"

#include "game/player/grab_drop_manager.h"

namespace game {

void Base_DropOff::OnCreate() {
    Base_InteractiveItem::OnCreate();
    // Kept because a slot empties its list while occupied and restores it from here.
    OriginalListOfAcceptedItems = List_AcceptedItems;
}

void Base_DropOff::OnStart() {
    ResetAll();
    SetActive(CurrentHologram, false);
    SetIsEnabled(false);
    GrabDropManager::instance->onGrab.Add(*this, &Base_DropOff::GlobalEvent_OnGrabAnItem);
    GrabDropManager::instance->onDrop.Add(*this, &Base_DropOff::GlobalEvent_OnDropAnItem);
}

void Base_DropOff::SetIsSelected(bool selected) {
    // Deselecting always goes through, so the hologram can be hidden even after the place was
    // disabled.
    if (selected && !(isEnabled && Held())) return;
    Base_InteractiveItem::SetIsSelected(selected);
    SetActive(CurrentHologram, selected);
}

void Base_DropOff::OnInteract() {
    if (isEnabled && Held()) Drop_Off();
}

void Base_DropOff::Drop_Off() {
    GrabDropManager& hand = *GrabDropManager::instance;
    CurrentItem_InsideThisDropOff = hand.CurrentGrabbedItem;
    Object& item = CurrentItem_InsideThisDropOff->Owner();
    item.SetParent(&Owner());
    hand.OnDrop(false, this, false);
    hand.SetIsGrabbing(false);
    if (CurrentHologram) {
        PositionForGrabbedItem = CurrentHologram;
        item.CopyPose(*CurrentHologram);
        CurrentHologram->SetActive(false);
    }
    SetIsEnabled(false);
}

void Base_DropOff::UseHologram(Object* hologram) {
    if (CurrentHologram != hologram) SetActive(CurrentHologram, false);
    CurrentHologram = hologram;
}

void Slot_DropOff::OnInteract() {
    if (!isEnabled || isOccupied || !Held()) return;
    // Comes before AddItem so that an override finds CurrentItem_InsideThisDropOff set.
    Drop_Off();
    AddItem();
}

void Slot_DropOff::PlaceItem(Base_Grab& item) {
    CurrentItem_InsideThisDropOff = item;
    item.Owner().SetParent(&Owner());
    if (CurrentHologram) item.Owner().CopyPose(*CurrentHologram);
    item.DisableColliderOnly();
    // Called on the item itself, so the hand's onDrop event is not raised; the last argument keeps
    // the drop silent.
    item.OnDrop(false, this, false, true);
    SetIsOccupied(true);
}

void Slot_DropOff::RemoveItem() {
    CurrentItem_InsideThisDropOff = nullptr;
    SetIsOccupied(false);
}

void Slot_DropOff::SetIsOccupied(bool occupied) {
    isOccupied = occupied;
    if (occupied) {
        ClearListOfAcceptedItems();
    } else {
        ResetListOfAcceptedItemsToOriginalList();
    }
}

}  // namespace game
