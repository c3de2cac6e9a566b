#pragma once

#include "game/core/small_managers.h"
#include "game/management/shop_item.h"
#include "game/orders/food_menu.h"

namespace game {

/// The developer's switches. The object exists only with --dev, and without it every switch counts as off.
class DebugManager : public Component {
public:
    static inline Ref<DebugManager> instance;

    bool StartGameFromBeginning = false;
    bool ShowDebugMenuInEditor = false;
    bool ShowAdsInEditor = false;
    bool MuteRadio = false;
    bool ForceDayNumber = false;
    int Debug_CustomDayNumber = 3;
    bool ForceLevel = false;
    int Debug_CustomLevel = 4;
    bool AlwaysSkipTutorial = false;
    bool DontSaveData = false;

    bool FastCooking = false;
    bool InstantFillCup = false;

    bool SkipCashRegister = false;
    bool AutoConfirmCorrectOrder = false;
    bool AutoGiveCorrectChangeOnConfirmOrder = false;
    bool ForceCardPayment = false;
    bool ForceDollarBillPayment = false;

    bool ForceCustomSpawnTiming = false;
    float CustomerSpawningTimerMin = 5;
    float CustomerSpawningTimerMax = 10;
    bool FastSpeedCustomers = false;
    bool FastEatingCustomers = false;
    bool TeleportingCustomers = false;
    bool MuteCustomers = false;
    bool CustomerAcceptAnyOrder = false;

    bool UseDebug_ListCustomerOrdersForTheDay = false;
    bool UseDebugOrder_OnlyThisDay = false;
    int OnlyDayDebugOrder = 0;
    std::vector<CustomerOrder> DebugList_CustomerOrdersForTheDay = LoadFixedOrders("Debug");

    bool UseFastDelivery = false;
    float CustomFastDeliveryTime = 3;
    bool DeliverOnStartGame = false;
    bool DeliveryDropInFrontOfPlayer = false;
    /// What the developer's delivery brings.
    std::vector<const ShopItem*> List_Debug_ShopItems = ListAllShopItems::LoadDebugDelivery();

    static void Init() { instance = nullptr; }
    /// IsOn(&DebugManager::MuteRadio)
    static bool IsOn(bool DebugManager::*option) { return instance && instance.Get()->*option; }

    void OnCreate() override { BecomePersistentInstance(*this); }
};

}  // namespace game
