/*
 * Runs the first day's guide as a chain: a step usually clears the arrow of what was just done,
 * shows the next one and uses WaitFor to ask for the event that ends it. The chain goes from the
 * register through the burger to the second customer and the fries. Buns and patty are followed
 * side by side, and standing listeners on the dressing board let a player get ahead of the arrows.
 * The register, the board and the orders manager are singletons used without a check, so they must
 * exist before the steps that use them run.
 */
#include "game/kitchen/burger.h"
#include "game/kitchen/container_item.h"
#include "game/kitchen/cooking.h"
#include "game/kitchen/dressing.h"
#include "game/kitchen/fries_box.h"
#include "game/kitchen/fries_station.h"
#include "game/kitchen/fryer.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "game/player/grab_drop_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

using Self = TutorialManager;

CashRegisterManager& Register() { return *CashRegisterManager::instance; }
DressingBurgerManager& Board() { return *DressingBurgerManager::instance; }

}  // namespace

void TutorialManager::BeginSteps() {
    // Two waits start together. The second does not depend on the burger steps, so the guide moves
    // on to the next customer even if the player completed the order without following every
    // arrow.
    WaitFor(Register().Action_OnInitializeNewCustomerAndOrder,
            &Self::OnEvent_CashRegister_InitializeNewCustomerAndOrder);
    WaitFor(Register().Action_OnOrderCompleted, &Self::Event_OnOrderCompleted);
    // Whatever the step: a player who runs ahead of the arrows needs the ketchup too.
    Board().Action_OnAddedIngredient_InDressingZone.Add(*this, [this](ItemType kind) {
        // The exchange runs only for buns, because of the short circuit. The first buns find
        // false, leave true and switch the bottles on; later buns find true and do nothing.
        if (kind == ItemType::Buns && !std::exchange(areSaucesUnlocked, true)) SetSauceBottlesAreEnabled(true);
    });
}

void TutorialManager::OnEvent_CashRegister_InitializeNewCustomerAndOrder() {
    Arrow_CashRegister->SetActive(true);
    BlockCashRegisterUse = false;
    Register().SetCashRegisterIsEnabled(true);
    WaitFor(Register().Action_UseCashRegister, &Self::OnEvent_CashRegister_OnUseRegister);
}

void TutorialManager::OnEvent_CashRegister_OnUseRegister() {
    Arrow_CashRegister->SetActive(false);
    // The wait for the main menu starts at once, not after the 0.2 seconds, so a quick player's
    // click in between is not missed.
    After(0.2f, [this] { Delayed_OnEvent_CashRegister_OnUseRegister(); });
    WaitFor(Register().Action_OnGoToMainMenu, &Self::OnEvent_CashRegister_OnGoToMainMenu);
}

void TutorialManager::Delayed_OnEvent_CashRegister_OnUseRegister() {
    Canvas_Tutorial->SetActive(true);
    // If the main menu was reached during the delay, its step no longer waits. This then passes
    // false, and the new-order hint does not come up beside the basic-burger hint.
    Tutorial_CashRegister_NewOrder->SetActive(IsWaitingFor(&Self::OnEvent_CashRegister_OnGoToMainMenu));
}

void TutorialManager::OnEvent_CashRegister_OnGoToMainMenu() {
    Tutorial_CashRegister_NewOrder->SetActive(false);
    Tutorial_CashRegister_BasicBurger->SetActive(true);
    WaitFor(Register().Action_ClickOnButton_ItemOrCategory, &Self::Event_CashRegister_OnClickOnButton_ItemOrCategory);
}

void TutorialManager::Event_CashRegister_OnClickOnButton_ItemOrCategory() {
    Tutorial_CashRegister_ConfirmOrder->SetActive(true);
    Tutorial_CashRegister_BasicBurger->SetActive(false);
    WaitFor(Register().Action_ClickOnButton_ConfirmOrder, &Self::Event_CashRegister_OnClickOnButton_ConfirmOrder);
}

void TutorialManager::Event_CashRegister_OnClickOnButton_ConfirmOrder() {
    Tutorial_CashRegister_ConfirmOrder->SetActive(false);
    Canvas_Tutorial->SetActive(false);
    WaitFor(Register().Action_OnPaymentReceived, &Self::Event_CashRegister_OnPaymentReceived);
}

void TutorialManager::Event_CashRegister_OnPaymentReceived() {
    // Until the payment this flag holds the register to one basic burger, which is the order that
    // the following steps explain.
    BlockCashRegister_OtherButtons = false;
    WaitFor(Register().Action_OnStopCashRegister, &Self::Event_CashRegister_OnStopUseCashRegister);
}

void TutorialManager::Event_CashRegister_OnStopUseCashRegister() {
    Arrow_CashRegister->SetActive(false);
    StartTutorial_DressingBurgerPreparation();
}

void TutorialManager::StartTutorial_DressingBurgerPreparation() {
    Arrow_Container_PackagingBox->SetActive(true);
    WaitFor(ContainerItem::Action_OnTakeItem, ItemType::Packaging_Burger_Box,
            &Self::Event_OnTakeItem_PackagingBox_FromContainerItem);
    // The listener covers what is added from now on, the direct call covers what already lies
    // there. The box step has to be waiting before either, since catching up passes over a chain
    // whose first step is not waiting.
    Board().Action_OnAddedIngredient_InDressingZone.Add(*this, [this](ItemType) { CatchUpWithTheBoard(); });
    CatchUpWithTheBoard();
}

// Otherwise the arrows would ask for things that the board refuses.
void TutorialManager::CatchUpWithTheBoard() {
    // Null means that there is no burger to read progress from. Otherwise the burger itself counts
    // as proof that its box is down, whatever else is in it.
    const BurgerToServe* burger = Board().CurrentBurgerToServe;
    if (!burger) return;
    // Tests only the first step of a chain. If that one is no longer waiting, the player is
    // already inside the chain and its own events carry it on, so running this again for the same
    // ingredient changes nothing.
    const auto skip = [this](std::initializer_list<Step> steps) {
        if (!IsWaitingFor(*steps.begin())) return;
        for (const Step step : steps) Take(step);
    };
    // The box comes first because its last step is what makes the buns and patty steps wait. With
    // box and buns on the board and the box step still open, both box steps are taken here, then
    // the loop takes the three buns steps and the guide ends up at the ketchup arrow.
    skip({&Self::Event_OnTakeItem_PackagingBox_FromContainerItem,
          &Self::Event_OnAddedIngredient_PackagingBox_InDressingZone});
    for (const Base_Grab* ingredient : burger->List_CurrentIngredientInBurger) {
        if (ingredient->ItemType == ItemType::Buns) {
            skip({&Self::Event_OnTakeItem_Buns_FromContainerItem, &Self::Event_OnCookingStart_Buns,
                  &Self::Event_OnAddedIngredient_Buns_InDressingZone});
        } else if (ingredient->ItemType == ItemType::Beef_Patty) {
            skip({&Self::Event_OnTakeItem_BeefPatty_FromContainerItem, &Self::Event_OnCookingStart_BeefPatty,
                  &Self::Event_OnAddedIngredient_BeefPatty_InDressingZone});
        }
    }
    // However it was finished, and in whatever order.
    if (IsFinishedBurgerOnTheBoard()) Arrow_DressingZone->SetActive(true);
}

void TutorialManager::Event_OnTakeItem_PackagingBox_FromContainerItem() {
    Arrow_Container_PackagingBox->SetActive(false);
    Arrow_DressingZone->SetActive(true);
    WaitFor(Board().Action_OnAddedIngredient_InDressingZone, ItemType::Packaging_Burger_Box,
            &Self::Event_OnAddedIngredient_PackagingBox_InDressingZone);
}

void TutorialManager::Event_OnAddedIngredient_PackagingBox_InDressingZone() {
    Arrow_DressingZone->SetActive(false);
    Arrow_Container_Buns->SetActive(true);
    Arrow_Container_BeefPatty->SetActive(true);
    // Waited for already here, not just once the buns are cooking, so buns that reach the board
    // without the grill step still move the guide on. Asking again in the cooking step is
    // harmless.
    WaitFor(Board().Action_OnAddedIngredient_InDressingZone, ItemType::Buns,
            &Self::Event_OnAddedIngredient_Buns_InDressingZone);
    WaitFor(ContainerItem::Action_OnTakeItem, ItemType::Buns, &Self::Event_OnTakeItem_Buns_FromContainerItem);
    WaitFor(ContainerItem::Action_OnTakeItem, ItemType::Beef_Patty,
            &Self::Event_OnTakeItem_BeefPatty_FromContainerItem);
    // Buns, ketchup and patty can arrive in different orders, so none of their steps is sure to be
    // the last. Serving is therefore awaited from the moment the box is down and not from the end
    // of one chain.
    WaitForFinishedBurger(&Self::Event_OnTakeBurgerToServe_FromDressingZone);
}

void TutorialManager::Event_OnTakeItem_Buns_FromContainerItem() {
    Arrow_Container_Buns->SetActive(false);
    SetGrillArrowsAreShown(true);
    WaitFor(Base_Cooking::Action_OnCookingStart, ItemType::Buns, &Self::Event_OnCookingStart_Buns);
}

void TutorialManager::Event_OnCookingStart_Buns() {
    SetGrillArrowsAreShown(false);
    // Points at the board as soon as cooking starts, so the arrow is there before the buns are
    // done.
    Arrow_DressingZone->SetActive(true);
    WaitFor(Board().Action_OnAddedIngredient_InDressingZone, ItemType::Buns,
            &Self::Event_OnAddedIngredient_Buns_InDressingZone);
}

void TutorialManager::Event_OnAddedIngredient_Buns_InDressingZone() {
    // Goes through the helper because these buns may be what finished the burger. The arrow then
    // has to stay, now asking the player to pick the burger up.
    HideDressingZoneArrow();
    // This step can be reached without the cooking step, which would otherwise have hidden these
    // arrows.
    SetGrillArrowsAreShown(false);
    Arrow_Sauce_Bottle_Ketchup->SetActive(true);
    WaitFor(SauceBottle::Action_OnGrabSauceBottle, &Self::Event_OnGrab_Ketchup_Bottle);
}

void TutorialManager::Event_OnGrab_Ketchup_Bottle() {
    Arrow_Sauce_Bottle_Ketchup->SetActive(false);
    Arrow_DressingZone->SetActive(true);
    WaitFor(Board().Action_OnAddedIngredient_InDressingZone, ItemType::SauceKetchup,
            &Self::Event_OnAddedIngredient_Ketchup_InDressingZone);
}

// The ketchup branch ends here and waits for nothing more, since the finished burger is already
// awaited since the box was laid down.
void TutorialManager::Event_OnAddedIngredient_Ketchup_InDressingZone() { HideDressingZoneArrow(); }

void TutorialManager::Event_OnTakeItem_BeefPatty_FromContainerItem() {
    Arrow_Container_BeefPatty->SetActive(false);
    SetGrillArrowsAreShown(true);
    WaitFor(Base_Cooking::Action_OnCookingStart, ItemType::Beef_Patty, &Self::Event_OnCookingStart_BeefPatty);
}

void TutorialManager::Event_OnCookingStart_BeefPatty() {
    SetGrillArrowsAreShown(false);
    Arrow_DressingZone->SetActive(true);
    WaitFor(Board().Action_OnAddedIngredient_InDressingZone, ItemType::Beef_Patty,
            &Self::Event_OnAddedIngredient_BeefPatty_InDressingZone);
}

void TutorialManager::Event_OnAddedIngredient_BeefPatty_InDressingZone() {
    HideDressingZoneArrow();
    SetGrillArrowsAreShown(false);
}

void TutorialManager::Event_OnTakeBurgerToServe_FromDressingZone() {
    // Hidden directly, without the check for a finished burger, as that burger has just been taken
    // off the board.
    Arrow_DressingZone->SetActive(false);
    Arrow_ServeDropOff->SetActive(true);
    WaitFor(OrdersManager::instance->Action_OnAddItemServed, ItemType::BurgerToServe, &Self::Event_OnAddItemServed);
}

void TutorialManager::Event_OnAddItemServed() { Arrow_ServeDropOff->SetActive(false); }

void TutorialManager::Event_OnOrderCompleted() {
    // The same event also opened the first order. Waiting for it only now makes the next customer,
    // not the first, lead to the fries.
    WaitFor(Register().Action_OnInitializeNewCustomerAndOrder,
            &Self::Event_CashRegister_InitializeNewCustomerAndOrder_2ndTime);
}

void TutorialManager::Event_CashRegister_InitializeNewCustomerAndOrder_2ndTime() {
    // A player who is already at the register has no need to be led there, so the step that would
    // follow its use runs at once and the arrow stays off.
    if (Register().IsAttended()) return Event_CashRegister_OnUseRegister_2ndTime();
    Arrow_CashRegister->SetActive(true);
    WaitFor(Register().Action_UseCashRegister, &Self::Event_CashRegister_OnUseRegister_2ndTime);
}

void TutorialManager::Event_CashRegister_OnUseRegister_2ndTime() {
    Arrow_CashRegister->SetActive(false);
    StartTutorial_Fries();
}

void TutorialManager::StartTutorial_Fries() {
    // Shows nothing yet. If the second customer wants no fries, the wait simply lasts until an
    // order with fries comes.
    WaitFor(OrdersManager::instance->Action_OnOrderFries, &Self::Event_OrderManager_OnReceivedOrder_Fries);
}

void TutorialManager::Event_OrderManager_OnReceivedOrder_Fries() {
    Arrow_FriesBasket->SetActive(true);
    WaitFor(FriesBasket::Action_OnGrabFriesBasket, &Self::Event_OnGrabFriesBasket);
    // Fries that were made beforehand are served without the steps.
    WaitFor(Register().Action_OnOrderCompleted, &Self::StopTutorial);
}

void TutorialManager::Event_OnGrabFriesBasket() {
    Arrow_FriesBasket->SetActive(false);
    Arrow_Container_FrozenFries->SetActive(true);
    WaitFor(FriesBasket::Action_OnFillFriesBasket, &Self::Event_OnFillFriesBasket_WithFrozenFries_Container);
}

void TutorialManager::Event_OnFillFriesBasket_WithFrozenFries_Container() {
    Arrow_Container_FrozenFries->SetActive(false);
    Arrow_DeepFrier->SetActive(true);
    // The event is filtered by the basket, not by a kind of fries, because the basket is the item
    // that starts to cook.
    WaitFor(Base_Cooking::Action_OnCookingStart, ItemType::FriesBasket, &Self::Event_OnCookingStart_Fries);
}

void TutorialManager::Event_OnCookingStart_Fries() {
    Arrow_DeepFrier->SetActive(false);
    Arrow_FryStation->SetActive(true);
    WaitFor(FriesStation_DropOff::Action_OnAddNewPack, &Self::Event_OnPutFries_InsideFryStation_DropOff);
}

// Grabs and drops are plain subscriptions here, not single waits, because the player may pick the
// basket up and put it back several times before taking a box. The step that takes the box removes
// both.
void TutorialManager::Event_OnPutFries_InsideFryStation_DropOff() {
    Arrow_FryStation->SetActive(false);
    // A box is only taken with an empty hand, so the basket is to be put back first.
    FriesBasket::Action_OnGrabFriesBasket.Add(*this, &Self::OnGrabFriesBasket_BeforeTheFriesBox);
    GrabDropManager::instance->onDrop.Add(*this, &Self::OnDropAnItem_BeforeTheFriesBox);
    // Sets the arrows from what the hand holds right now, as neither a grab nor a drop may come
    // before the player looks for a box.
    PointAtTheFriesBoxes(!Held<FriesBasket>());
    WaitFor(ContainerItem::Action_OnTakeItem, ItemType::FriesBox, &Self::Event_OnTakeFriesBox_FromContainer);
}

// Exactly one of the two arrows is on after each call: the basket's while the hand is full, the
// boxes' once it is free.
void TutorialManager::PointAtTheFriesBoxes(bool isHandFree) {
    Arrow_FriesBasket->SetActive(!isHandFree);
    Arrow_Container_FriesBox->SetActive(isHandFree);
}

void TutorialManager::OnGrabFriesBasket_BeforeTheFriesBox() { PointAtTheFriesBoxes(false); }

// Raised for other items too. Dropping something else finds no basket in the hand and leaves the
// arrows as they are.
void TutorialManager::OnDropAnItem_BeforeTheFriesBox() {
    // The item is still in the hand while it is let go.
    if (Held<FriesBasket>()) PointAtTheFriesBoxes(true);
}

void TutorialManager::Event_OnTakeFriesBox_FromContainer() {
    // Both listeners go before the arrows change. Left in place, a later grab or drop of the
    // basket would bring back arrows of a step that is over. The arguments have to match those
    // given to Add.
    FriesBasket::Action_OnGrabFriesBasket.Remove(*this, &Self::OnGrabFriesBasket_BeforeTheFriesBox);
    GrabDropManager::instance->onDrop.Remove(*this, &Self::OnDropAnItem_BeforeTheFriesBox);
    Arrow_Container_FriesBox->SetActive(false);
    // The same arrow as for emptying the basket, this time for filling the box.
    Arrow_FryStation->SetActive(true);
    WaitFor(FriesBox::Action_OnFillUpFriesBox, &Self::Event_OnFillFriesBox_FromFryStation);
}

void TutorialManager::Event_OnFillFriesBox_FromFryStation() {
    Arrow_FryStation->SetActive(false);
    Arrow_ServeDropOff->SetActive(true);
    WaitFor(OrdersManager::instance->Action_OnAddItemServed, ItemType::FriesBox, &Self::Event_OnAddItemServed_FriesBox);
}

void TutorialManager::Event_OnAddItemServed_FriesBox() {
    Arrow_ServeDropOff->SetActive(false);
    // The guide ends here or when the order is completed, whichever comes first.
    StopTutorial();
}

}  // namespace game
