/*
 * Ties the places on a tray to the orders. An item put into a slot is reported to OrdersManager as
 * served, and an item taken out is withdrawn again. The tray can close its slots with a flag that
 * outlasts later attempts to enable them, and its ResetAll opens them through Reopen.
 */
#include "game/kitchen/food_tray.h"

#include "game/kitchen/ice_cream.h"
#include "game/orders/orders_manager.h"
#include "game/player/grab_drop_manager.h"

namespace game {

void Serve_DropOff::OnStart() {
    for (Object* marker : {Hologram_BurgerToServe, Hologram_FriesBox, Hologram_Cup, Hologram_IceCream_Cone,
                           Hologram_IceCream_Cone_Swirl, PlacementHighlight}) {
        marker->SetActive(false);
    }
    Slot_DropOff::OnStart();
}

void Serve_DropOff::SetIsEnabled(bool enabled) {
    // Disabling gets through in every case. Enabling is refused while the tray holds the slot
    // closed.
    if (!enabled || !isDisabled_OnFoodTray_AfterCompleteOrder) Slot_DropOff::SetIsEnabled(enabled);
}

void Serve_DropOff::SetIsSelected(bool selected) {
    const game::ItemType kind = Held() ? Held()->ItemType : ItemType::None;
    if (kind == ItemType::BurgerToServe) UseHologram(Hologram_BurgerToServe);
    if (kind == ItemType::FriesBox) UseHologram(Hologram_FriesBox);
    if (kind == ItemType::Cup) UseHologram(Hologram_Cup);
    if (const auto* cone = Held<IceCream_Cone>()) {
        UseHologram(Hologram_IceCream_Cone);
        Hologram_IceCream_Cone_Swirl->SetActive(cone->isFull);
    }
    // The hologram has to be chosen above before the base class handles the selection.
    Slot_DropOff::SetIsSelected(selected);
}

void Serve_DropOff::GlobalEvent_OnGrabAnItem() {
    Slot_DropOff::GlobalEvent_OnGrabAnItem();
    // Read after the base handler, so the highlight follows the state which that handler left.
    PlacementHighlight->SetActive(isEnabled);
}

void Serve_DropOff::GlobalEvent_OnDropAnItem() {
    Slot_DropOff::GlobalEvent_OnDropAnItem();
    PlacementHighlight->SetActive(false);
}

void Serve_DropOff::AddItem() {
    SetIsOccupied(true);
    OrdersManager::instance->AddItemServed(*CurrentItem_InsideThisDropOff);
}

void Serve_DropOff::RemoveItem() {
    // The item is reported first, while the slot still refers to it. An empty slot reports
    // nothing.
    if (CurrentItem_InsideThisDropOff) OrdersManager::instance->RemoveItemServed(*CurrentItem_InsideThisDropOff);
    Slot_DropOff::RemoveItem();
}

void Serve_DropOff::Reopen() {
    isDisabled_OnFoodTray_AfterCompleteOrder = false;
    // The base version is called directly, because this class's own RemoveItem would withdraw the
    // item from the orders.
    Slot_DropOff::RemoveItem();
    // Replays the event that fits the player's hand, since the slot may reopen in the middle of a
    // grab.
    if (Held()) {
        GlobalEvent_OnGrabAnItem();
    } else {
        GlobalEvent_OnDropAnItem();
    }
}

void FoodTray::OnStart() {
    Base_Grab::OnStart();
    SetServeDropOffs_AreEnabled_AfterOrderComplete(true);
}

void FoodTray::ResetAll() {
    Base_Grab::ResetAll();
    for (Serve_DropOff* slot : List_ServeDropOffs) slot->Reopen();
}

void FoodTray::SetServeDropOffs_AreEnabled_AfterOrderComplete(bool areEnabled) {
    for (Serve_DropOff* slot : List_ServeDropOffs) {
        // The flag has to change before SetIsEnabled, which would otherwise still refuse to open
        // the slot.
        slot->isDisabled_OnFoodTray_AfterCompleteOrder = !areEnabled;
        slot->SetIsEnabled(areEnabled);
        if (!areEnabled) slot->PlacementHighlight->SetActive(false);
    }
}

}  // namespace game
