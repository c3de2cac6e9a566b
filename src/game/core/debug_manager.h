#pragma once

#include "game/core/small_managers.h"
#include "game/management/shop_item.h"
#include "game/orders/food_menu.h"

namespace engine {
class Image;
}

namespace game {

class BurgerToServe;
class PlayerMovement;

/// The developer's switches, keys and menu. The object exists only with --dev, and without it every switch counts as
/// off.
class DebugManager : public Component {
public:
    static inline Ref<DebugManager> instance;

    Ref<Image> ButtonImage_TEST3, ButtonImage_TEST5;
    Ref<Object> DebugMenu;
    bool showTable = false;
    bool DebugMenuIsOpen = false;
    bool isDoingAutomaticChainsOrders = false;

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
    void OnStart() override;
    /// Space completes the paid order, and E runs time faster while it is held.
    void OnFrame() override;

    void ToggleDebugMenu();
    /// Those that need a restaurant do nothing without one.
    void OnClick_Button_Test1() { Debug_CompleteFakeOrder(); }
    void OnClick_Button_Test2();
    void OnClick_Button_Test3() { ToggleAutomaticChainsOrders(); }
    void OnClick_Button_Test4() { Debug_DeliverPackage(); }
    void OnClick_Button_Test5() {}
    void OnPress_Button_Test5();
    void OnRelease_Button_Test5();
    void OnClick_Button_Test6();

    void ShowTable() { showTable = !showTable; }
    void ToggleSpeed();
    bool isInSpeedMode() const { return hurriedPlayer; }
    /// Serves the customers without the player. After a change of scene it must be stopped and started again.
    void ToggleAutomaticChainsOrders();
    void Debug_CompleteFakeOrder();
    void Debug_DeliverPackage();
    void Debug_Reparent_BurgerToServe_ToPool(BurgerToServe* burger);
    void DeleteSaveFile();

private:
    Routine DeliverAtStart();
    Routine AutomaticChainsOrders();
    Routine ServeCustomer();
    void OnNewOrder() { ActionHasBeenTiggered_OnNewOrder = true; }

    RoutineHandle Coroutine_AutomaticChainsOrders;
    Ref<PlayerMovement> hurriedPlayer;
    bool ActionHasBeenTiggered_OnNewOrder = false;
    bool wasTimeStopped = false;
};

}  // namespace game
