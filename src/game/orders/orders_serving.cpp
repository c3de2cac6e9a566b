/*
 * Takes an order from the customer's request to the finished tray. CustomerNextOrder picks the
 * order, StartPreparingOrder opens it for serving, and each accepted change to the tray has the
 * whole tray judged again. Once it is right, CompleteOrder runs over about a second, awards
 * experience and moves the index on. OrderIsPending and isCompleting together decide whether a
 * change is accepted.
 */
#include "engine/render/particles.h"
#include "game/core/audio_manager.h"
#include "game/core/debug_manager.h"
#include "game/core/global_variables.h"
#include "game/core/player_data_manager.h"
#include "game/core/pool_manager.h"
#include "game/customers/customer.h"
#include "game/kitchen/burger.h"
#include "game/kitchen/food_tray.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"

namespace game {
namespace {

constexpr int ExpForAnOrder = 100;

}  // namespace

void OrdersManager::CustomerNextOrder(Customer& customer) {
    // The index moves on in CompleteOrder, not here, so asking again before then yields the same
    // order.
    if (CurrentIndexOrders >= GetCurrentList_CustomerOrderForTheDay_Count()) {
        log::Error("{} wants to order, but the day has no order left", customer.Owner().Name);
        return;
    }
    CurrentCustomer = customer;
    CurrentOrder = CurrentList_CustomerOrderForTheDay[CurrentIndexOrders];
    CashRegisterManager::instance->InitializeNewCustomerAndOrder(customer, CurrentOrder.List_FoodItems);
    NumCorrectItemsInCurrentOrder = 0;
    MaxItemsInCurrentOrder = int(CurrentOrder.List_FoodItems.size());
    customer.InitializeCustomerOrderEvents(CurrentOrder.List_FoodItems);
}

void OrdersManager::StartPreparingOrder() {
    for (const FoodMenu* menu : CurrentOrder.List_FoodItems) {
        const bool isSide = menu->FoodCategory == FoodCategory::Sides_Fries_Nuggets;
        if (isSide && GlobalVariablesManager::IsFirstDay()) Action_OnOrderFries();
    }
    AddOrder_ToTopLeftHUD();
    OrderIsPending = true;
    CurrentFoodTray = PoolManager::instance->SpawnFromPool(Name(ItemType::FoodTray), ParentServeZone->Position(),
                                                           ParentServeZone->Rotation());
    CurrentFoodTray->SetParent(ParentServeZone);
}

void OrdersManager::AddItemServed(Base_Grab& item) {
    if (!IsAwaitingFood()) return;
    List_CurrentItemServed.push_back(item);
    UpdateCurrentItemsServed();
    if (GlobalVariablesManager::IsFirstDay()) Action_OnAddItemServed(item.ItemType);
}

void OrdersManager::RemoveItemServed(Base_Grab& item) {
    if (!IsAwaitingFood()) return;
    std::erase_if(List_CurrentItemServed, [&](const Base_Grab* served) { return served == &item; });
    // Compared with the count of the previous judging, so it must come before JudgeItemsServed
    // overwrites that.
    const bool isAsManyAsWereRight = int(List_CurrentItemServed.size()) == NumCorrectItemsInCurrentOrder;
    // Judged in any case, so that a tray is taken however many wrong things had to come off it.
    JudgeItemsServed();
    // Say one burger is ordered, and wrong fries, a wrong cone and the right burger lie there.
    // Taking the fries leaves 2 items against 1 right, so the count is set to 0; taking the cone
    // leaves 1 against 0, and it is IsTrayRight that lets the order complete.
    if (isAsManyAsWereRight || IsTrayRight()) return CheckIfCurrentOrderIsCompletedAndCorrect();
    NumCorrectItemsInCurrentOrder = 0;
    CurrentCustomer->ResetWrongItemsInOrderDetails();
    CurrentCustomer->SetDialogWrongOrderIsShowing(false);
}

void OrdersManager::UpdateCurrentItemsServed() {
    JudgeItemsServed();
    CheckIfCurrentOrderIsCompletedAndCorrect();
}

void OrdersManager::JudgeItemsServed() {
    NumCorrectItemsInCurrentOrder = 0;
    CurrentCustomer->ResetWrongItemsInOrderDetails();
    // A working copy from which each fulfilled menu is struck, so that two equal items cannot
    // fulfil the same menu. A wrong item strikes nothing, and a later right one can still match.
    FoodMenus unmet = CurrentOrder.List_FoodItems;
    for (Base_Grab* item : List_CurrentItemServed) {
        const auto menu = std::ranges::find(unmet, item->ItemType, &FoodMenu::ContainerType);
        if (!CheckIfItemIsCorrect(*item, menu == unmet.end() ? nullptr : *menu)) continue;
        unmet.erase(menu);
        ++NumCorrectItemsInCurrentOrder;
    }
}

// The second test turns down extras: with one burger ordered, a right and a wrong one give 1
// correct but 2 served.
bool OrdersManager::IsTrayRight() const {
    return NumCorrectItemsInCurrentOrder >= MaxItemsInCurrentOrder &&
           NumCorrectItemsInCurrentOrder == std::ssize(List_CurrentItemServed);
}

void OrdersManager::CheckIfCurrentOrderIsCompletedAndCorrect() {
    const int served = int(List_CurrentItemServed.size());
    const bool isRight = IsTrayRight() || DebugManager::IsOn(&DebugManager::CustomerAcceptAnyOrder);
    if (isRight) Start(CompleteOrder());
    // The customer complains only once enough items are there: of 3 ordered, a wrong first one
    // passes without comment.
    CurrentCustomer->SetDialogWrongOrderIsShowing(!isRight && served >= MaxItemsInCurrentOrder);
}

Routine OrdersManager::CompleteOrder() {
    // Keeps AddItemServed and RemoveItemServed from changing the list during the two waits.
    isCompleting = true;
    for (Base_Grab* item : List_CurrentItemServed) {
        item->SetIsEnabled(false);
        if (auto* burger = dynamic_cast<BurgerToServe*>(item)) burger->CurrentPackageBurgerBox->SetIsEnabled(false);
    }
    CurrentFoodTray->Require<FoodTray>().SetServeDropOffs_AreEnabled_AfterOrderComplete(false);
    co_await Seconds{0.5f};

    AudioManager::instance->ObjectiveCompleted->Play();
    FX_CompleteOrder->Play();
    PlayerDataManager& player = *PlayerDataManager::instance;
    player.AddExp(ExpForAnOrder);
    // Both indices move together, so a save made before this point still counts the order as open.
    IndexOrderToSave = ++CurrentIndexOrders;
    player.UpdateMoneyToSave();
    co_await Seconds{0.5f};

    OrderIsPending = isCompleting = false;
    SetOrdersListHUDisShowing(false);
    // Must precede the clearing, which empties the list handed over here.
    CurrentCustomer->Start(CurrentCustomer->ReceiveOrder(List_CurrentItemServed));
    ClearOrdersList_And_HUD();
    CashRegisterManager::instance->CompleteCurrentOrder();
}

void OrdersManager::Debug_CompleteOrder() {
    const bool isPaid = CashRegisterManager::instance->CurrentCashRegisterState ==
                        CashRegisterManager::CashRegisterState::isInWaitingForFood;
    if (!DebugManager::instance || !isPaid || !IsAwaitingFood()) return;
    // The judging happens within AddItemServed, so the flag is needed for that one call only.
    DebugManager::instance->CustomerAcceptAnyOrder = true;
    AddItemServed(PoolManager::instance->SpawnFromPool(Name(ItemType::Cup), {0, -40, 0})->Require<Base_Grab>());
    DebugManager::instance->CustomerAcceptAnyOrder = false;
}

}  // namespace game
