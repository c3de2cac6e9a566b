/*
 * Starts food cooking when it is laid on a grill, either on the open surface or in a fixed place.
 * Both keep the surface tag while enabled, and both hand the item to StartCooking. The fixed place
 * also picks a preview to suit the held item.
 */
#include "game/kitchen/grill.h"

#include "game/kitchen/cooking.h"
#include "game/player/grab_drop_manager.h"

namespace game {
namespace {

void StartCooking(Base_Grab* item) {
    // A null item or one that cannot cook fails the cast and is left alone.
    if (auto* food = dynamic_cast<Base_Cooking*>(item)) food->SetIsCooking(true);
}

/// The fryer's basket cooks too, but only in oil.
bool BelongsOnGrill(ItemType kind) {
    return kind == ItemType::Buns || kind == ItemType::Beef_Patty || kind == ItemType::Bacon;
}

}  // namespace

void Grill_Cooking_Surface::SetIsEnabled(bool enabled) {
    Base_InteractiveItem::SetIsEnabled(enabled);
    // Set after the base call, so that the surface tag is the one that remains.
    if (enabled) Owner().Tag = tags::Surface;
}

void Grill_Cooking_Surface::AddItemOnGrill(Base_Grab& item) {
    if (BelongsOnGrill(item.ItemType)) StartCooking(&item);
}

void Grill_Placement_DropOff::OnStart() {
    Slot_DropOff::OnStart();
    for (Object* preview : {Hologram_Buns, Hologram_Beef_Patty, Hologram_Bacon}) SetActive(preview, false);
}

void Grill_Placement_DropOff::SetIsEnabled(bool enabled) {
    Slot_DropOff::SetIsEnabled(enabled);
    if (enabled) Owner().Tag = tags::Surface;
}

void Grill_Placement_DropOff::SetIsSelected(bool selected) {
    // An empty hand counts as buns, so a hologram is chosen in that case too.
    const game::ItemType kind = Held() ? Held()->ItemType : ItemType::Buns;
    if (kind == ItemType::Buns) UseHologram(Hologram_Buns);
    if (kind == ItemType::Beef_Patty) UseHologram(Hologram_Beef_Patty);
    if (kind == ItemType::Bacon) UseHologram(Hologram_Bacon);
    Slot_DropOff::SetIsSelected(selected);
}

void Grill_Placement_DropOff::AddItemOnGrill() {
    StartCooking(CurrentItem_InsideThisDropOff);
    SetIsOccupied(true);
}

}  // namespace game
