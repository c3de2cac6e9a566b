/*
 * Takes the customer's money at the till, from opening the payment menu to waiting for the food.
 * GoToMenuPayment hands over to InitializeTakePaymentScene, which collects at once when skipped
 * and otherwise shows the canvas. CollectPayment then fixes the received amount and the change
 * before branching to the card or the change menu. CompletePayment and GoToMenuWaitingForFood are
 * separate steps, not chained to it here.
 */
#include "engine/render/camera.h"
#include "engine/scene/random.h"
#include "engine/ui/canvas.h"
#include "game/core/global_variables.h"
#include "game/core/player_data_manager.h"
#include "game/customers/customer.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"

namespace game {
namespace {

constexpr int TakePaymentPriority = 300;

}  // namespace

void CashRegisterManager::GoToMenuPayment() {
    CanvasGroup_PaymentMenu->SetShown(true);
    for (CanvasGroup* page :
         {CanvasGroup_CustomerWantsToOrder, CanvasGroup_MainMenu, CanvasGroup_DrawerMenu, CanvasGroup_CustomerBubble}) {
        page->SetShown(false);
    }
    VirtualCamera_Drawer->Priority = 0;
    CurrentCustomer->SetIsHandingOverMoney(true, *RepereLookAtForCustomer);
    // Has to be set before the scene starts: when skipped, InitializeTakePaymentScene calls
    // TakePayment straight away, and that ignores the call in any other state.
    CurrentCashRegisterState = CashRegisterState::isInTakePaymentMenu;
    InitializeTakePaymentScene();
}

void CashRegisterManager::InitializeTakePaymentScene() {
    VirtualCamera_TakePayment->Priority = TakePaymentPriority;
    if (IsSkipped()) {
        TakePayment(false);
    } else {
        Canvas_TakePayment->SetEnabled(true);
    }
}

void CashRegisterManager::SetCurrentCustomerPaymentInfos(bool isPlayingByCard, Object& CustomerHand) {
    CurrentCustomerIsPayingByCard = isPlayingByCard;
    CurrentCustomer_HandTransform = CustomerHand;
}

/// Every frame, since both the hand and the view are still on their way when the button appears.
void CashRegisterManager::PlaceTakePaymentButton() {
    const Camera* camera = GlobalVariablesManager::MainCamera;
    if (!camera || !CurrentCustomer_HandTransform) return;
    const auto& screen = Canvas_TakePayment->Owner().Require<RectTransform>();
    const Vec2 hand = screen.ScreenToLocal(camera->WorldToScreen(CurrentCustomer_HandTransform->Position()));
    RectTransform& button = *Button_TakePaymentCustomerHand_RectTransform;
    // Half the space left over beside the button, used as the limit in both directions. With a
    // canvas 1920 wide and a button 200 wide it is 860, so a hand at 900 puts the button at 860.
    const Vec2 room = (screen.Size() - button.Size()) / 2.0f;
    button.AnchoredPosition = glm::clamp(hand, -room, room);
}

void CashRegisterManager::TakePayment(bool isByCard) {
    if (IsAt(CashRegisterState::isInTakePaymentMenu) && !isPayingOnCardTerminal) CollectPayment(isByCard);
}

void CashRegisterManager::CollectPayment(bool isByCard) {
    Canvas_TakePayment->SetEnabled(false);
    Play(Audio_Change_DollarBill, 0.5f);
    if (CurrentCustomer) CurrentCustomer->SetIsHandingOverMoney(false, *RepereLookAtForCustomer);
    CurrentReceivedMoney = SimulateCustomerPayment(CurrentTotalAmount);
    CurrentChangeToGive = CurrentReceivedMoney - CurrentTotalAmount;
    UpdateChangeAmount();
    if (isByCard) {
        GoToMenuCardPayment();
    } else {
        GoToMenuChange();
    }
}

// Rounds up after adding the optional extra, so even a customer who adds nothing covers the total.
// For 7.50 the extra is at most 5: adding 3.20 gives 10.70, hence 11 received and 3.50 change;
// adding nothing gives 8 and 0.50.
float CashRegisterManager::SimulateCustomerPayment(float total) {
    const float mostExtra = total <= 10 ? 5 : total <= 20 ? 10 : 20;
    const float extra = Random().Float(0, mostExtra);
    return std::ceil(Random().Int(0, 2) == 0 ? total : total + extra);
}

void CashRegisterManager::CompletePayment() {
    // Credits the price, not CurrentReceivedMoney, because the difference is the customer's
    // change.
    PlayerDataManager::instance->AddMoney(CurrentTotalAmount);
    RaiseOnFirstDay(Action_OnPaymentReceived);
}

void CashRegisterManager::GoToMenuWaitingForFood() {
    CanvasGroup_DrawerMenu->SetShown(false);
    CanvasGroup_CardPaymentMenu->SetShown(false);
    CanvasGroup_WaitingForFoodMenu->SetShown(true);
    OrdersManager::instance->StartPreparingOrder();
    CurrentCashRegisterState = CashRegisterState::isInWaitingForFood;
    // A card goes through by itself, so the player may be gone by now.
    if (!isUsingCashRegister) ShowOrderHUD();
    if (IsSkipped() && IsAttended()) leaving = Start(StopUsingCashRegister());
}

void CashRegisterManager::Debug_Payment(float price) {
    SetTotal(price);
    CollectPayment(false);
}

}  // namespace game
