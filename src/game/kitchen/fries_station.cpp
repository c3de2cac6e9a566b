/*
 * Stores fries as a stack of up to three packs, of which only the count and the fields of each
 * pack are kept. Interacting with a basket raises the count and copies the state and material of
 * its fries to the new top pack, while a box takes both from the top and lowers the count.
 * UpdatePacksInsideFriesStation then derives visibility, isFilled and the outline from the count,
 * so it has to run after each change.
 */
#include "game/kitchen/fries_station.h"

#include "game/core/global_variables.h"
#include "game/kitchen/fries_box.h"
#include "game/kitchen/fryer.h"
#include "game/player/grab_drop_manager.h"

namespace game {
namespace {

constexpr int PackCount = 3;

const SharedMaterial& MaterialOf(const Object& fries) { return fries.Require<MeshRenderer>().Material; }

}  // namespace

FriesStation_DropOff::Pack FriesStation_DropOff::GetPack(int number) {
    // Building the table dereferences the objects of all three packs, so each must be assigned
    // even when just one pack is wanted.
    const Pack packs[PackCount] = {
        {*Pack1_InsideFriesStation, *Pack1_InsideFriesStation_Hologram, Current_CookingState_Pack1,
         List_Pack1_MeshesToOutline},
        {*Pack2_InsideFriesStation, *Pack2_InsideFriesStation_Hologram, Current_CookingState_Pack2,
         List_Pack2_MeshesToOutline},
        {*Pack3_InsideFriesStation, *Pack3_InsideFriesStation_Hologram, Current_CookingState_Pack3,
         List_Pack3_MeshesToOutline},
    };
    // The number must lie between 1 and PackCount. The result holds references, so writing to its
    // State changes the station's own field.
    return packs[number - 1];
}

void FriesStation_DropOff::OnStart() {
    Base_InteractiveItem::OnStart();
    for (int number = 1; number <= PackCount; ++number) {
        const Pack pack = GetPack(number);
        for (MeshRenderer* renderer : pack.Fries.GetAllBelow<MeshRenderer>()) pack.MeshesToOutline.push_back(renderer);
    }
    UpdatePacksInsideFriesStation(nullptr);
    GrabDropManager::instance->onGrab.Add(*this, &FriesStation_DropOff::GlobalEvent_OnGrabAnItem);
    GrabDropManager::instance->onDrop.Add(*this, &FriesStation_DropOff::GlobalEvent_OnDropAnItem);
}

void FriesStation_DropOff::SetIsSelected(bool selected) {
    const int count = CurrentPackedAmount_InsideFriesStation;
    // Deselecting always goes through, but selecting needs an enabled station and something in the
    // hand.
    if (!selected || (isEnabled && Held())) Base_InteractiveItem::SetIsSelected(selected);
    for (int number = 1; number <= PackCount; ++number) {
        // Shows where the next pack would go. With two packs stored that is number 3; with three,
        // count + 1 is 4 and no preview matches.
        GetPack(number).Preview.SetActive(isSelected && number == count + 1 && Held<FriesBasket>());
    }
    auto* box = Held<FriesBox>();
    if (box && !box->isFilled && count > 0) box->SetIsShowingFriesPackHologramInFriesBox(selected);
}

void FriesStation_DropOff::OnInteract() {
    if (auto* basket = Held<FriesBasket>(); basket && !isFilled) {
        // Emptying first does no harm, because the basket keeps its cooking state and material,
        // which AddNewPack reads next.
        basket->SetBasketIsFilled(FriesBasket_FillType::None);
        AddNewPack(*basket);
    } else if (auto* box = Held<FriesBox>(); box && CurrentPackedAmount_InsideFriesStation > 0) {
        // The top pack has to be read before RemovePackOfFries lowers the count that identifies
        // it.
        const Pack top = GetPack(CurrentPackedAmount_InsideFriesStation);
        box->FillUpFriesBox(top.State, MaterialOf(top.Fries));
        RemovePackOfFries();
    }
}

void FriesStation_DropOff::AddNewPack(const FriesBasket& basket) {
    if (isFilled) return;
    ++CurrentPackedAmount_InsideFriesStation;
    UpdatePacksInsideFriesStation(&basket);
    if (GlobalVariablesManager::IsFirstDay()) Action_OnAddNewPack();
}

void FriesStation_DropOff::RemovePackOfFries() {
    if (CurrentPackedAmount_InsideFriesStation > 0) --CurrentPackedAmount_InsideFriesStation;
    UpdatePacksInsideFriesStation(nullptr);
}

void FriesStation_DropOff::UpdatePacksInsideFriesStation(const FriesBasket* basket) {
    const int count = CurrentPackedAmount_InsideFriesStation;
    for (int number = 1; number <= PackCount; ++number) {
        // With a count of 2, packs 1 and 2 are shown and pack 3 is hidden.
        GetPack(number).Fries.SetActive(number <= count);
        GetPack(number).Preview.SetActive(false);
    }
    isFilled = count == PackCount;
    List_CurrentMeshesToOutline = count > 0 ? GetPack(count).MeshesToOutline : Renderers();
    Outlinable_RemoveAllTargets();
    for (MeshRenderer* renderer : List_CurrentMeshesToOutline) Outlinable_AddTarget(*renderer);
    // Without a basket the stored states stay untouched, so after a removal the pack below still
    // has its own.
    if (count == 0 || !basket) return;
    GetPack(count).State = basket->CurrentCookingState;
    UpdateMaterialFromCookingState(*basket, GetPack(count).Fries);
}

void FriesStation_DropOff::UpdateMaterialFromCookingState(const FriesBasket& basket, Object& pack) {
    for (auto* renderer : pack.GetAllBelow<MeshRenderer>()) {
        renderer->Material = MaterialOf(*basket.FriesInsideFriesBasket);
    }
}

}  // namespace game
