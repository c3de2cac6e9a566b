/*
 * Fills a cart from the shop's entries, takes payment and passes the order to DeliveryManager. The
 * list of packs, the rows on screen and CurrentTotal describe the same cart, so they grow together
 * in AddToCart and are emptied together in ClearCartList. A cart that costs more than the money
 * still goes through if IsOnCredit accepts it, which rests on the state of the bins, the
 * deliveries and the boxes in use.
 */
#include "game/management/shop.h"

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/audio_manager.h"
#include "game/core/money.h"
#include "game/core/player_data_manager.h"
#include "game/core/pool_manager.h"
#include "game/frontend/options_manager.h"
#include "game/kitchen/container_item.h"
#include "game/management/computer.h"
#include "game/management/delivery.h"
#include "game/management/delivery_package.h"
#include "game/orders/order_entry.h"
#include "game/orders/orders_manager.h"

namespace game {

void ShopItemEntry::UpdateItemEntry() {
    if (!ShopItemType) return;
    Amount_Text->Text = fmt::format("x {}", ShopItemType->ItemAmount);
    Price_Text->Text = "$ " + MoneyText(ShopItemType->PackPrice());
    Icon_Image->Sprite = ShopItemType->Icon_Sprite;
}

void ShopItemEntry::OnClickButton() {
    if (ShopItemType) ShopManager::instance->AddToCart(*ShopItemType);
}

void Button_ShopItem_AddToCart::OnClickButton() {
    Button_Base::OnClickButton();
    ShopItemEntry->OnClickButton();
}

void ShopManager::OnCreate() {
    instance = this;
    AudioSource = Owner().Require<engine::AudioSource>();
}

void ShopManager::OnStart() {
    ClearCartList();
    ResetScrollView_Shop();
    OptionsManager::instance->Action_OnChangeLanguage.Add(*this, &ShopManager::Event_OnUpdateOptions_Language);
}

void ShopManager::AddToCart(const ShopItem& shopitem) {
    AudioManager::instance->Click_Select->Play();

    OrderEntry& row = OrderEntry::Spawn(OrderEntry::TouchScreenPool, *Parent_CartPanelList);
    row.Initialize_With_ShopItemSO(shopitem);
    if (row.IconItem) row.IconItem->Sprite = shopitem.Icon_Sprite;
    List_Cart_CurrentOrderEntries_UI.push_back(row.Owner());
    // The cart keeps the address, so the item must outlive it. Items of the loaded catalogue do.
    List_Cart_CurrentOrder_ShopItems.push_back(&shopitem);

    CurrentTotal += shopitem.PackPrice();
    UpdateTotal();
    // The opposite end from the 1 that ResetScrollView_Shop sets, so that the list follows its
    // newest rows.
    ScrollRect_Content_CartList->VerticalPosition = 0;
}

void ShopManager::OnClickButton_BUY() {
    PlayerDataManager& till = *PlayerDataManager::instance;
    // Must come before the credit check, because IsOnCredit is true for an empty cart.
    if (List_Cart_CurrentOrder_ShopItems.empty()) return AudioManager::instance->Error->Play();
    if (Cents(till.CurrentMoney) < Cents(CurrentTotal) && !IsOnCredit()) {
        AudioManager::instance->Error->Play();
        till.Flash_Text_Money();
        return;
    }

    AudioSource->PlayOneShot(Audio_Buy);
    ComputerManager::instance->SetCurrentCategory(Computer_Category::Delivery);
    // The order and the payment both read the cart, so ClearCartList has to come last: it empties
    // the list and sets CurrentTotal to 0.
    DeliveryManager::instance->AddNewDeliveryEntry(List_Cart_CurrentOrder_ShopItems);
    till.RemoveMoney(CurrentTotal);
    ClearCartList();
}

namespace {

/// A pack that is on its way, in the yard, on a shelf or in the hand, and not yet emptied into its bin.
bool IsComing(ItemType kind) {
    // An entry that has arrived may still be listed, but its packs are then looked for among the
    // boxes instead.
    const auto brings = [kind](const DeliveryEntry* entry) { return !entry->GetHasArrived() && entry->Brings(kind); };
    const auto holds = [kind](const Object& box) {
        const auto& package = box.Require<DeliveryPackage>();
        // An emptied box can still be in use, and must not block credit for its kind.
        return package.GetItemTypeInDeliveryPackage() == kind && package.GetCurrentItemAmount() > 0;
    };
    return std::ranges::any_of(DeliveryManager::instance->List_CurrentDeliveryEntries, brings) ||
           PoolManager::instance->AnyInUse(DeliveryPackage::PoolTag, holds);
}

}  // namespace

bool ShopManager::OffersCreditOn(const ShopItem& pack) {
    // One empty bin of the kind is enough, even if another bin of that kind still has stock.
    const auto isItsEmptyBin = [&](const ContainerItem* bin) {
        return bin->ItemTypeInContainer == pack.ItemType && bin->GetCurrentItemAmount() == 0;
    };
    return OrdersManager::instance->OrderIsPending &&
           std::ranges::any_of(PlayerDataManager::instance->List_AllContainerItems, isItsEmptyBin) &&
           !IsComing(pack.ItemType);
}

bool ShopManager::IsCreditNeeded() {
    float covered = 0;
    for (const ShopItem& pack : ListAllShopItems::Load().AllShopItems) {
        if (OffersCreditOn(pack)) covered += pack.PackPrice();
    }
    // With 5 in hand and covered packs at 4 and 3, 7 exceeds 5 and the answer is yes. With just
    // the pack at 4 it is no, since the money suffices.
    return covered > 0 && Cents(covered) > Cents(PlayerDataManager::instance->CurrentMoney);
}

bool ShopManager::IsOnCredit() const {
    const auto& cart = List_Cart_CurrentOrder_ShopItems;
    // Packs are compared by address, which works while they come from the one catalogue. Two of
    // the same pack count as 2 and lose the credit for the whole cart.
    return std::ranges::all_of(
        cart, [&](const ShopItem* pack) { return std::ranges::count(cart, pack) == 1 && OffersCreditOn(*pack); });
}

void ShopManager::OnClickButton_CLEAR() {
    AudioManager::instance->Click_Select->Play();
    ClearCartList();
}

void ShopManager::ClearCartList() {
    // Must name the same pool that AddToCart spawns the rows from.
    ReturnRows(OrderEntry::TouchScreenPool, List_Cart_CurrentOrderEntries_UI);
    List_Cart_CurrentOrder_ShopItems.clear();
    CurrentTotal = 0;
    UpdateTotal();
}

void ShopManager::UpdateTotal() {
    Total_Text->Text = "$ " + MoneyText(CurrentTotal);
    SetActive(Text_CartIsEmpty, List_Cart_CurrentOrder_ShopItems.empty());
}

void ShopManager::ResetScrollView_Shop() {
    ScrollRect_Content_Shop->VerticalPosition = 1;
    ScrollRect_Content_CartList->VerticalPosition = 1;
}

// Only the cart's rows are refreshed: the entries on sale show an amount, a price and a picture,
// but no translated words.
void ShopManager::Event_OnUpdateOptions_Language() {
    for (Object* row : List_Cart_CurrentOrderEntries_UI) {
        row->Require<OrderEntry>().ConfigureAndRefreshParameters_With_ShopItemSO();
    }
}

}  // namespace game
