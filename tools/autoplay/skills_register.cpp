/*
 * Plays the cashier through button presses: enters the customer's order, takes cash or card, and
 * leaves the register. The till's own fields are read again at each step, so the skills keep no
 * record of what they pressed. Both ways of paying finish on IsPaid, which is true once the orders
 * manager has a pending order, and the deed is counted only after that wait.
 */
#include "autoplay/skills.h"
#include "engine/ui/canvas.h"
#include "game/core/money.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "game/orders/register_parts.h"

namespace autoplay {
namespace {

const CashRegisterManager& Till() { return *CashRegisterManager::instance; }

bool IsPaid() { return OrdersManager::instance->OrderIsPending; }

}  // namespace

void Skills::EnterOrder() {
    if (Till().CanvasGroup_CustomerWantsToOrder->Interactable) {
        Notice("register_new_order");
        hands.Press("NewOrder");
    }
    const FoodMenus wanted = Till().CurrentCustomerOrder.List_FoodItems;
    // An input that already matches goes straight to confirmation. Otherwise leftovers are cleared
    // first, because the loop enters the whole order from its first item.
    if (Till().CurrentOrderInputByPlayer.List_FoodItems != wanted) {
        if (!Till().CurrentOrderInputByPlayer.List_FoodItems.empty()) hands.Press("ClearOrder");
        for (const FoodMenu* menu : wanted) {
            hands.Press(Name(menu->FoodCategory));
            hands.Press(Name(menu->FoodMenuType));
            Notice("register_" + Name(menu->FoodCategory));
        }
    }
    hands.Press("ConfirmOrder");
    hands.WaitFor(
        "the order to be accepted", [] { return Till().Canvas_TakePayment->Enabled(); }, 1);
}

void Skills::TakePayment() {
    Notice(Till().CurrentCustomerIsPayingByCard ? "register_take_card" : "register_take_cash");
    hands.Press("TakePayment");
}

void Skills::GiveChange() {
    // Worked out afresh at each call, in whole cents so that the division below is exact. Below
    // zero means too much has been given, which more presses cannot mend.
    const auto due = [] { return Cents(Till().CurrentChangeToGive) - Cents(Till().CurrentChangeGiven); };
    if (due() < 0) hands.Press("ResetChange");
    // The drawer lists its compartments from the largest bill down.
    for (const Button_Drawer* compartment : scene::FindAll<Button_Drawer>()) {
        const long long value = Cents(compartment->MoneyChangeValue);
        // With 180 due and compartments of 100, 50, 20 and 10, one piece is taken from each: 180,
        // 80, 30, 10, 0. The number of pieces is fixed before the presses, and the next
        // compartment starts from the new remainder.
        for (long long pieces = due() / value; pieces > 0; --pieces) hands.Press(compartment->Owner().Name);
    }
    Notice("register_change");
    hands.Press("ConfirmChange");
    hands.WaitFor("the change to be accepted", IsPaid, 1);
    ++Deeds["paid in cash"];
}

void Skills::TypeTotal() {
    // Without the waiting popup there is nothing to type, and only the wait for the payment
    // remains.
    if (Till().CardPaymentMenu_PopupWaiting->IsActive()) {
        hands.Press("Reset");
        for (const char symbol : MoneyText(Till().CurrentTotalAmount)) hands.Press(std::string{symbol});
        Notice("register_card");
        hands.Press("Confirm");
    }
    hands.WaitFor("the card to go through", IsPaid, 2);
    ++Deeds["paid by card"];
}

void Skills::LeaveRegister() {
    // Asked before the exit and again after it, since the two notices belong to different moments;
    // leaving without a paid order gives neither.
    if (IsPaid()) Notice("register_paid");
    hands.Press("Exit");
    hands.WaitFor(
        "the register to let go", [] { return !Till().isUsingCashRegister; }, 2);
    if (IsPaid()) Notice("order_ticket");
}

}  // namespace autoplay
