/*
 * Runs the fryer's basket and the two slots it moves between. The basket tracks what it is filled
 * with and shows the matching food, while its cooking comes from Base_Cooking. Lowering a filled
 * basket into the oil starts the cooking and the boiling effect, and taking it out stops both.
 */
#include "game/kitchen/fryer.h"

#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/render/particles.h"
#include "game/core/global_variables.h"

namespace game {

void FriesBasket::OnStart() {
    Base_Cooking::OnStart();
    // Runs while canPlayAudio is still false, so this first emptying is silent. It also means that
    // the basket is empty when it goes into its starting slot.
    SetBasketIsFilled(FriesBasket_FillType::None);
    if (Start_InsideTargetDropOff) Start_InsideTargetDropOff->PlaceItem(*this);
    After(0.5f, [this] { canPlayAudio = true; });
}

void FriesBasket::OnGrab() {
    Base_Cooking::OnGrab();
    if (GlobalVariablesManager::IsFirstDay()) Action_OnGrabFriesBasket();
}

void FriesBasket::OnDrop(bool hasBeenThrown, Base_DropOff* DropOffDestination, bool isDroppedInTrashCan,
                         bool isLoadedFromData) {
    Base_Cooking::OnDrop(hasBeenThrown, DropOffDestination, isDroppedInTrashCan, isLoadedFromData);
    HideHolograms();
}

void FriesBasket::SetBasketIsFilled(FriesBasket_FillType type) {
    const bool hasFries = type == FriesBasket_FillType::Filled_With_Fries;
    const bool hasNuggets = type == FriesBasket_FillType::Filled_With_ChickenNuggets;
    // Checked before anything is assigned, so a bad type leaves the basket unchanged.
    if (!hasFries && !hasNuggets && type != FriesBasket_FillType::None) {
        throw std::out_of_range("_FriesBasket_FillType");
    }

    CurrentFillType = type;
    isFilled = hasFries || hasNuggets;
    if (canPlayAudio) AudioSource->PlayOneShot(isFilled ? Audio_FillUpWithFries : Audio_RemoveFries);
    FriesInsideFriesBasket->SetActive(hasFries);
    ChickenNuggetsInsideFriesBasket->SetActive(hasNuggets);
    HideHolograms();
    // Emptying skips this, and FriesStation_DropOff depends on it: it reads the cooking state
    // after it has emptied the basket.
    if (isFilled) ResetCookingProgress();
    if (hasFries && GlobalVariablesManager::IsFirstDay()) Action_OnFillFriesBasket();
}

void FriesBasket::SetIsShowingHologram(bool isShown, game::ItemType binKind) {
    // Kinds other than these two change neither preview.
    if (binKind == ItemType::FrozenFries) FriesInsideFriesBasket_Hologram->SetActive(isShown);
    if (binKind == ItemType::FrozenChickenNuggets) ChickenNuggetsInsideFriesBasket_Hologram->SetActive(isShown);
}

void FriesBasket::HideHolograms() {
    FriesInsideFriesBasket_Hologram->SetActive(false);
    ChickenNuggetsInsideFriesBasket_Hologram->SetActive(false);
}

void FriesBasket_DropOff_InFryer::AddItem() {
    auto* basket = dynamic_cast<FriesBasket*>(CurrentItem_InsideThisDropOff.Get());
    // An empty basket takes up the slot, but neither cooks nor starts the boiling.
    if (basket && basket->GetIsFilled()) {
        basket->SetIsCooking(true);
        FX_Boiling->Play();
    }
    SetIsOccupied(true);
}

void FriesBasket_DropOff_InFryer::RemoveFriesBasketFromFryer() {
    // Cooking has to stop before the base class removes the item, while the slot still refers to
    // the basket.
    if (auto* basket = dynamic_cast<FriesBasket*>(CurrentItem_InsideThisDropOff.Get())) basket->SetIsCooking(false);
    FX_Boiling->Stop();
    Slot_DropOff::RemoveItem();
}

void FriesBasket_DropOff_OutOfFryer::OnStart() {
    Slot_DropOff::OnStart();
    // Assigned after the base start, so that StartOccupied has the last word.
    isOccupied = StartOccupied;
}

}  // namespace game
