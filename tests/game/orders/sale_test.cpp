/*
 * Drives one cola order from the till to the tray through a player's own presses, once as a
 * desktop and once as a phone. The cup that the customer refuses is taken back, given ice at the
 * same dispenser and served again, which must finish the order.
 */
#include "counter_test.h"
#include "game/core/money.h"
#include "game/kitchen/food_tray.h"
#include "game/orders/register_parts.h"
#include "game/player/grab_drop_manager.h"

namespace game {
namespace {

/// A whole sale by keys and mouse, and by thumbs.
class Sale : public CounterTest, public testing::WithParamInterface<bool> {
protected:
    static Base_InteractiveItem& AtTheDispenser(const std::string& path) {
        return Orders().ParentServeZone->Parent()->Find("Station_soda/" + path).Require<Base_InteractiveItem>();
    }

    // Needs a cup in the hand. It is remembered before the first use puts it in the slot, so that
    // the last use can take it back.
    void FillHeldCup(const std::string& nozzle) {
        const auto& cup = *Held<Base_Grab>();
        body.Use(AtTheDispenser(nozzle + "/Slot"));
        body.Use(AtTheDispenser(nozzle + "/Button"));
        Advance(6);
        body.Use(cup);
    }

    void Serve() { body.Use(*Orders().CurrentFoodTray->Require<FoodTray>().List_ServeDropOffs.front()); }
};

TEST_P(Sale, ADrinkWithoutIceIsRefusedAndThenPutRight) {
    host.Device.IsMobile = GetParam();
    if (GetParam()) host.Size = {844, 390};
    Resume(3, {{FoodMenuType::Cola}});
    AwaitCustomer();
    body.Use(*Till().CashRegister);
    TakePayment(true);
    Type(MoneyText(Till().CurrentTotalAmount));
    Press("Confirm");
    Press("GoCook");

    body.Use(AtTheDispenser("Bin_Cup"));
    FillHeldCup("Nozzle_Cola");
    Serve();
    Advance(2);
    EXPECT_TRUE(Orders().CurrentCustomer->Canvas_CustomerMain->Enabled());
    ASSERT_EQ(Orders().List_CurrentItemServed.size(), 1u);

    // The refused cup is still among the served items, so it is picked up again and only ice is
    // added.
    body.Use(*Orders().List_CurrentItemServed.front());
    FillHeldCup("Nozzle_Ice");
    Serve();
    Advance(.8f);
    Advance(2);
    EXPECT_EQ(Orders().CurrentIndexOrders, 1);
    EXPECT_FALSE(Orders().Canvas_OrderListHUD->Enabled());
}

INSTANTIATE_TEST_SUITE_P(OnAPhone, Sale, testing::Bool());

}  // namespace
}  // namespace game
