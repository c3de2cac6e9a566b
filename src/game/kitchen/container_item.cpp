/*
 * Runs a counted bin that hands out pooled items, takes unused ones back, fills fryer baskets and
 * accepts deliveries. OnInteract chooses among these by what the player holds, and a request the
 * stock cannot meet ends in Refuse. Changes to the real amount go through SetItemAmount, which
 * also redraws the counter and the packs. The drawing step can be called alone to show an amount
 * that is not the real one.
 */
#include "game/kitchen/container_item.h"

#include "engine/ui/graphic.h"
#include "game/core/audio_manager.h"
#include "game/core/global_variables.h"
#include "game/core/money.h"
#include "game/core/pool_manager.h"
#include "game/kitchen/fries_box.h"
#include "game/kitchen/fryer.h"
#include "game/kitchen/soda.h"
#include "game/management/delivery_package.h"
#include "game/player/grab_drop_manager.h"

namespace game {
namespace {

// A cup counts as used with either liquid or ice in it, and food as soon as it has left the
// uncooked state. Kinds that match none of the casts are unused.
bool IsUsed(const Base_Grab& item) {
    if (auto* cup = dynamic_cast<const Cup*>(&item)) return cup->isFilled_Liquid || cup->isFilledWithIceCubes;
    if (auto* box = dynamic_cast<const FriesBox*>(&item)) return box->isFilled;
    const auto* food = dynamic_cast<const Base_Cooking*>(&item);
    return food && food->CurrentCookingState != CookingState::isUnCooked;
}

}  // namespace

void ContainerItem::OnCreate() {
    Base_InteractiveItem::OnCreate();
    RefillToDefaultItemAmount();
}

void ContainerItem::OnStart() {
    ResetAll();
    if (ItemTypeInContainer == ItemType::None) {
        SetIsEnabled(false);
        CurrentAmountOfIngredient_Text->Owner().SetActive(false);
    }
    DictionarySaveName = "ContainerItem_" + Name(ItemTypeInContainer);
    if (!EnableInteraction_OnlyWhenHoldingAnObject) return;
    // Starts disabled and follows the hand from here on: a grab enables the bin and a drop
    // disables it.
    SetIsEnabled(false);
    GrabDropManager::instance->onGrab.Add(*this, [this] { SetIsEnabled(true); });
    GrabDropManager::instance->onDrop.Add(*this, [this] { SetIsEnabled(false); });
}

void ContainerItem::OnDisable() {
    if (!GrabDropManager::instance) return;
    GrabDropManager::instance->onGrab.RemoveAll(*this);
    GrabDropManager::instance->onDrop.RemoveAll(*this);
}

void ContainerItem::SetIsSelected(bool selected) {
    Base_InteractiveItem::SetIsSelected(selected);
    auto* basket = Held<FriesBasket>();
    // No preview for a full basket or an empty bin, since FillBasket would not fill the basket in
    // either case.
    if (basket && !basket->GetIsFilled() && CurrentItemAmount > 0) {
        basket->SetIsShowingHologram(selected, ItemTypeInContainer);
    }
}

void ContainerItem::OnInteract() {
    if (!Held()) return CurrentItemAmount > 0 ? TakeItem() : Refuse();
    if (auto* basket = Held<FriesBasket>()) return FillBasket(*basket);
    if (auto* package = Held<DeliveryPackage>()) {
        return CurrentItemAmount < MaxItemAmount ? package->TryRefillWithDeliveryPackage(*this) : Refuse();
    }
    // Anything else in the hand is ignored without a sound; only an item of the bin's own kind
    // goes on to TakeBack.
    if (Held()->ItemType == ItemTypeInContainer) TakeBack(*Held());
}

FriesBasket_FillType ContainerItem::BasketFill() const {
    if (ItemTypeInContainer == ItemType::FrozenFries) return FriesBasket_FillType::Filled_With_Fries;
    if (ItemTypeInContainer == ItemType::FrozenChickenNuggets) return FriesBasket_FillType::Filled_With_ChickenNuggets;
    return FriesBasket_FillType::None;
}

void ContainerItem::FillBasket(FriesBasket& basket) {
    if (BasketFill() == FriesBasket_FillType::None) return;
    // An empty bin refuses before the basket is looked at, so even a full basket gets the error
    // sound here. With stock left, a full basket is passed over silently. One unit of stock fills
    // a whole basket.
    if (CurrentItemAmount <= 0) return Refuse();
    if (basket.GetIsFilled()) return;
    basket.SetBasketIsFilled(BasketFill());
    SetItemAmount(CurrentItemAmount - 1);
}

void ContainerItem::TakeBack(const Base_Grab& item) {
    if (CurrentItemAmount >= MaxItemAmount) return Refuse();
    // Refused like any other unit the bin cannot take, so that the player sees why the press did nothing.
    if (IsUsed(item)) return Refuse();
    PutItemBackInContainer();
}

void ContainerItem::Refuse() {
    AudioManager::instance->Error->Play();
    FlashTextInRed(CurrentAmountOfIngredient_Text);
}

void ContainerItem::TakeItem() {
    if (ItemTypeInContainer == ItemType::None) return log::Error("ItemTypeInContainer is not Set !");
    Object* unit = PoolManager::instance->SpawnFromPool(Name(ItemTypeInContainer));
    // Without a unit from the pool the stock stays as it was.
    if (!unit) return;
    unit->Require<Base_Grab>().OnGrab();
    SetItemAmount(CurrentItemAmount - 1);
    if (GlobalVariablesManager::IsFirstDay()) Action_OnTakeItem(ItemTypeInContainer);
}

void ContainerItem::PutItemBackInContainer() {
    // Uses Held() to find the item, so it is moved to the pool before DropInContainer ends the
    // hold.
    PoolManager::instance->ReparentToPools(Name(ItemTypeInContainer), Held()->Owner());
    GrabDropManager::instance->DropInContainer();
    SetItemAmount(CurrentItemAmount + 1);
}

void ContainerItem::SetItemAmount(int amount) {
    CurrentItemAmount = amount;
    // The drawing step below only ever switches this marker on, so it has to be cleared first or
    // it would stay after a refill.
    SetActive(Pack_HologramYellow, false);
    Update_Temporary_OnlyText_ItemAmount(amount);
}

void ContainerItem::Update_Temporary_OnlyText_ItemAmount(int amount) {
    CurrentAmountOfIngredient_Text->Text = CountText(amount, MaxItemAmount);
    // A full bin shows all its packs even when its maximum lies below their numbers. With a
    // maximum of 12 and the default numbers, 12 is not above 15, yet Pack1 shows; at 11 it hides
    // while the other three stay.
    const bool isFull = amount >= MaxItemAmount;
    SetActive(Pack1, isFull || amount > MinAmountPack1ToHide);
    SetActive(Pack2, isFull || amount > MinAmountPack2ToHide);
    SetActive(Pack3, isFull || amount > MinAmountPack3ToHide);
    SetActive(Pack4, isFull || amount > MinAmountPack4ToHide);
    if (amount <= MinAmountPack4ToHide) SetActive(Pack_HologramYellow, true);
    if (isFull && Pack1_MeshRenderer) Outlinable_AddTarget(*Pack1_MeshRenderer);
}

}  // namespace game
