#include "game/kitchen/fries_station.h"

#include "game/core/global_variables.h"
#include "game/kitchen/fries_box.h"
#include "game/kitchen/fryer.h"
#include "game/player/grab_drop_manager.h"

namespace game {
namespace {

const SharedMaterial& MaterialOf(const Object& fries) { return fries.Require<MeshRenderer>().Material; }

}  // namespace

void FriesStation_DropOff::OnStart() {
    Base_InteractiveItem::OnStart();
    UpdatePacksInsideFriesStation(nullptr);
    GrabDropManager::instance->onGrab.Add(*this, &FriesStation_DropOff::GlobalEvent_OnGrabAnItem);
    GrabDropManager::instance->onDrop.Add(*this, &FriesStation_DropOff::GlobalEvent_OnDropAnItem);
}

void FriesStation_DropOff::SetIsSelected(bool selected) {
    const int count = CurrentPackedAmount_InsideFriesStation;
    if (!selected || (isEnabled && Held())) Base_InteractiveItem::SetIsSelected(selected);
    for (int i = 0; i < int(Packs.size()); ++i) {
        Packs[i].InsideFriesStation_Hologram->SetActive(isSelected && i == count && Held<FriesBasket>());
    }
    auto* box = Held<FriesBox>();
    if (box && !box->isFilled && count > 0) box->SetIsShowingFriesPackHologramInFriesBox(selected);
}

void FriesStation_DropOff::OnInteract() {
    if (auto* basket = Held<FriesBasket>(); basket && !isFilled) {
        basket->SetBasketIsFilled(FriesBasket_FillType::None);
        AddNewPack(*basket);
    } else if (auto* box = Held<FriesBox>(); box && CurrentPackedAmount_InsideFriesStation > 0) {
        box->FillUpFriesBox(TopPack().Current_CookingState, MaterialOf(*TopPack().InsideFriesStation));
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
    for (int i = 0; i < int(Packs.size()); ++i) {
        Packs[i].InsideFriesStation->SetActive(i < count);
        Packs[i].InsideFriesStation_Hologram->SetActive(false);
    }
    isFilled = count == int(Packs.size());
    Outlinable_RemoveAllTargets();
    if (count == 0) return;

    Object& top = *TopPack().InsideFriesStation;
    for (MeshRenderer* renderer : top.GetAllBelow<MeshRenderer>()) Outlinable_AddTarget(*renderer);
    if (!basket) return;
    TopPack().Current_CookingState = basket->CurrentCookingState;
    UpdateMaterialFromCookingState(*basket, top);
}

void FriesStation_DropOff::UpdateMaterialFromCookingState(const FriesBasket& basket, Object& pack) {
    for (auto* renderer : pack.GetAllBelow<MeshRenderer>()) {
        renderer->Material = MaterialOf(*basket.FriesInsideFriesBasket);
    }
}

}  // namespace game
