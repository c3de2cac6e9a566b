#pragma once

#include "game/kitchen/item_type.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class Base_InteractiveItem;

/// The first day's guide: a welcome, then arrows and hints through a burger and a portion of fries.
/// Each step is a handler that waits on one event of the restaurant; the set of waiting handlers is all its state.
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> instance;

    Ref<Object> Grp_ArrowsTutorial;
    Ref<Object> Arrow_CashRegister, Arrow_Container_PackagingBox, Arrow_DressingZone, Arrow_Container_Buns,
        Arrow_Container_BeefPatty, Arrow_Grill_Left, Arrow_Grill_Right, Arrow_Sauce_Bottle_Ketchup, Arrow_ServeDropOff,
        Arrow_FriesBasket, Arrow_Container_FrozenFries, Arrow_DeepFrier, Arrow_FryStation, Arrow_Container_FriesBox;
    Ref<Object> Canvas_Tutorial;
    Ref<Image> BlockInteraction;
    Ref<CanvasGroup> Tutorial_Welcome;
    Ref<Object> Tutorial_CashRegister_NewOrder, Tutorial_CashRegister_BasicBurger, Tutorial_CashRegister_ConfirmOrder;
    std::vector<Ref<Base_InteractiveItem>> ListSauceBottles;

    /// The register cannot be used yet.
    bool BlockCashRegisterUse = false;
    /// The register takes one basic burger and nothing else.
    bool BlockCashRegister_OtherButtons = false;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    void StartTutorial();
    void OnClickButton_Tutorial_Welcome_OK();
    /// Shows how to unpack at every grab of a package, until the player has once done it.
    void RegisterEventsForTutorial_RefillContainer_WithDeliveryPackage();

private:
    using Step = void (TutorialManager::*)();

    /// Takes the step once, when the event is next raised (for that kind). Asking twice changes nothing.
    void WaitFor(Event<>& event, Step step);
    void WaitFor(Event<ItemType>& event, ItemType kind, Step step);
    void WaitForFinishedBurger(Step step);
    bool IsWaitingFor(Step step) const;
    void Take(Step step);

    Routine ShowWelcome();
    Routine CloseWelcome();
    void SetSauceBottlesAreEnabled(bool areEnabled);
    void SetGrillArrowsAreShown(bool areShown);
    /// A burger that the serving step would take lies on the board, waiting to be picked up.
    bool IsFinishedBurgerOnTheBoard() const;
    /// Unless a finished burger still lies under it.
    void HideDressingZoneArrow();
    void StopTutorial();

    void BeginSteps();
    void OnEvent_CashRegister_InitializeNewCustomerAndOrder();
    void OnEvent_CashRegister_OnUseRegister();
    void Delayed_OnEvent_CashRegister_OnUseRegister();
    void OnEvent_CashRegister_OnGoToMainMenu();
    void Event_CashRegister_OnClickOnButton_ItemOrCategory();
    void Event_CashRegister_OnClickOnButton_ConfirmOrder();
    void Event_CashRegister_OnPaymentReceived();
    void Event_CashRegister_OnStopUseCashRegister();

    void StartTutorial_DressingBurgerPreparation();
    /// Takes the steps that a player got through before being asked, by what lies on the dressing board, and points
    /// at a burger that is finished.
    void CatchUpWithTheBoard();
    void Event_OnTakeItem_PackagingBox_FromContainerItem();
    void Event_OnAddedIngredient_PackagingBox_InDressingZone();
    void Event_OnTakeItem_Buns_FromContainerItem();
    void Event_OnCookingStart_Buns();
    void Event_OnAddedIngredient_Buns_InDressingZone();
    void Event_OnGrab_Ketchup_Bottle();
    void Event_OnAddedIngredient_Ketchup_InDressingZone();
    void Event_OnTakeItem_BeefPatty_FromContainerItem();
    void Event_OnCookingStart_BeefPatty();
    void Event_OnAddedIngredient_BeefPatty_InDressingZone();
    void Event_OnTakeBurgerToServe_FromDressingZone();
    void Event_OnAddItemServed();

    void Event_OnOrderCompleted();
    void Event_CashRegister_InitializeNewCustomerAndOrder_2ndTime();
    void Event_CashRegister_OnUseRegister_2ndTime();
    void StartTutorial_Fries();
    void Event_OrderManager_OnReceivedOrder_Fries();
    void Event_OnGrabFriesBasket();
    void Event_OnFillFriesBasket_WithFrozenFries_Container();
    void Event_OnCookingStart_Fries();
    void Event_OnPutFries_InsideFryStation_DropOff();
    /// With the basket still in the hand, at its rest instead.
    void PointAtTheFriesBoxes(bool isHandFree);
    void OnGrabFriesBasket_BeforeTheFriesBox();
    void OnDropAnItem_BeforeTheFriesBox();
    void Event_OnTakeFriesBox_FromContainer();
    void Event_OnFillFriesBox_FromFryStation();
    void Event_OnAddItemServed_FriesBox();

    void Event_OnGrab_DeliveryPackage();
    void Event_OnFinish_RefillContainer_WithDeliveryPackage();

    std::vector<Step> waitingSteps;
    bool areSaucesUnlocked = false;
    bool AlreadyShownTutorial_RefillContainer_WithDeliveryPackage = false;
};

}  // namespace game
