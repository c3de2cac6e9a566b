#pragma once

#include "engine/ui/controls.h"
#include "game/customers/customer.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "support/game_test.h"

/// The real restaurant on a day whose orders the test chooses.
class CounterTest : public GameTest {
protected:
    using Order = std::vector<game::FoodMenuType>;
    using Step = game::CashRegisterManager::CashRegisterState;

    static game::OrdersManager& Orders() { return *game::OrdersManager::instance; }
    static game::CashRegisterManager& Till() { return *game::CashRegisterManager::instance; }

    /// Runs the game from such a save until the day's orders are listed.
    void Resume(int day, const std::vector<Order>& orders, int index = 0) {
        SaveDay(day);
        OnDisk().Save("CurrentIndexOrders", index);
        OnDisk().Save("List_FoodMenuTypes_From_ListCustomerOrder_ForTheDay", orders);
        Launch();
        ASSERT_TRUE(AdvanceUntil([] { return Orders().GetCurrentList_CustomerOrderForTheDay_Count() > 0; }));
    }

    void AwaitCustomer() {
        ASSERT_TRUE(AdvanceUntil([] { return Till().NewCustomerOrderIsPending; }, 90));
    }

    /// A customer with that order is at the counter, and the player at the register.
    void Receive(const Order& order) {
        Resume(3, {order, order});
        AwaitCustomer();
        UseRegister();
    }

    void UseRegister() {
        Till().UseCashRegister();
        Advance(0.7f);
    }

    static engine::Button& ButtonNamed(const std::string& name) {
        return Till().Canvas_Overlay->Owner().Parent()->Find(name).Require<engine::Button>();
    }

    void Press(const std::string& name) { hands.Press(ButtonNamed(name)); }

    void Enter(const Order& order) {
        for (const game::FoodMenuType type : order) {
            Press(Name(game::FindMenu(type)->FoodCategory));
            Press(Name(type));
        }
    }

    /// From the prompt to the open drawer or the raised terminal.
    void TakePayment(bool isByCard) {
        Press("NewOrder");
        Enter(TypesOf(Orders().GetCurrentCustomerOrder()));
        Press("ConfirmOrder");
        Advance(1);
        Till().CurrentCustomerIsPayingByCard = isByCard;
        Press("TakePayment");
        Advance(0.7f);
    }

    void Type(const std::string& keys) {
        for (const char key : keys) Press({key});
    }
};
