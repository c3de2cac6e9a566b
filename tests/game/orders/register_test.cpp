/*
 * Works the cash register from the customer's arrival to the payment, by change drawer and by card
 * terminal. Receive brings a customer to the counter, TakePayment goes on to the drawer or the
 * terminal, and the tests then press buttons by name. Where a handler is called directly instead,
 * the call bypasses the button, so the register's own state has to refuse what comes too late.
 * Earnings are measured as a difference from the money held before the payment.
 */
#include "counter_test.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "game/core/debug_manager.h"
#include "game/core/money.h"
#include "game/core/pool_manager.h"

namespace game {
namespace {

using enum FoodMenuType;
using Register = CounterTest;

TEST_F(Register, TakesOnlyTheCustomersOrderInAnySequence) {
    Receive({BasicBurger, Fries, Cola});
    EXPECT_FALSE(ButtonNamed("BasicBurger").IsReachable());
    Press("NewOrder");
    const float exp = Books().CurrentRestaurantExp;
    // One item too few, one wrong drink, and six items where the register lists no more than five.
    const Order wrongEntries[] = {
        {BasicBurger, Fries}, {BasicBurger, Fries, Lemonade}, {BasicBurger, Fries, Cola, Cola, Cola, Cola}};
    for (const Order& wrong : wrongEntries) {
        Enter(wrong);
        Press("ConfirmOrder");
        EXPECT_EQ(Till().CanvasGroup_PopupError_OrderMismatch->Alpha, 1);
        EXPECT_EQ(Till().List_CurrentOrderUI.size(), std::min<std::size_t>(wrong.size(), 5));
        Advance(2.1f);
        Press("ClearOrder");
    }
    EXPECT_EQ(Books().CurrentRestaurantExp, exp);

    // The same items as the customer's, entered in another sequence, must be accepted.
    Enter({Cola, BasicBurger, Fries});
    EXPECT_EQ(Till().Total_OrderAmount_Text->Text, "$9.79");
    Press("ConfirmOrder");
    EXPECT_EQ(Till().CurrentCashRegisterState, Step::isInTakePaymentMenu);
    EXPECT_EQ(Books().CurrentRestaurantExp, exp + 20);
}

TEST_F(Register, CashNeedsExactChangeAndEarnsTheTotal) {
    Receive({BasicBurger});
    const float money = Books().CurrentMoney;
    TakePayment(false);
    // More than is due must be refused just as too little is, and the drawer stays open for
    // another try.
    Press("Change 50.00");
    Press("ConfirmChange");
    EXPECT_EQ(Till().CurrentCashRegisterState, Step::isInChangeDrawerMenu);
    Press("ResetChange");

    // Pays out dollars first and then five-cent coins. The burger costs 4.65 and customers pay
    // whole dollars, so the rest divides evenly: from a ten, 5.35 is due, which makes five dollars
    // and seven coins.
    for (long long due = Cents(Till().CurrentChangeToGive); due > 0; due -= due >= 100 ? 100 : 5) {
        EXPECT_NE(Till().CurrentChangeGiven_Text->Color, color::Green);
        Press(due >= 100 ? "Change 1.00" : "Change 0.05");
    }
    // Leaving with the right change already on the dish must not lose it, and the unpaid order
    // must not show up in the list for the kitchen.
    Press("Exit");
    Advance(1);
    EXPECT_FALSE(Orders().Canvas_OrderListHUD->Enabled());
    UseRegister();
    EXPECT_EQ(Till().CurrentChangeGiven_Text->Color, color::Green);
    Press("ConfirmChange");
    // The second confirmation comes at once and must not pay again: 465 cents are earned, not 930.
    Till().OnClickButton_ConfirmChangeGiven();
    EXPECT_EQ(Cents(Books().CurrentMoney - money), 465);

    Advance(0.5f);
    Press("GoCook");
    Advance(1);
    EXPECT_TRUE(Orders().Canvas_OrderListHUD->Enabled());
    EXPECT_EQ(Orders().List_CurrentSpawnedOrderEntriesHUD.size(), 1u);
}

TEST_F(Register, CoinsOnTheChangeDishReadUprightFromTheRegister) {
    Receive({BasicBurger});
    TakePayment(false);
    const std::vector<std::string> coins{"Change 0.50", "Change 0.25", "Change 0.10", "Change 0.05", "Change 0.01"};
    for (int round = 0; round < 4; ++round) {
        for (const std::string& coin : coins) Press(coin);
    }
    Advance(1);

    // The camera's direction flattened onto the floor points away from the player. A coin reads
    // upright when its own up axis, flattened the same way, points there too, within 30 degrees.
    const Vec3 view = Till().VirtualCamera_Drawer->Owner().Forward();
    const Vec3 away = glm::normalize(Vec3(view.x, 0, view.z));
    for (const Object* piece : Till().List_AllCurrentChangesGiven) {
        const std::string& kind = piece->Require<Pooled>().Tag;
        EXPECT_LT(glm::dot(piece->Forward(), axis::Up), -0.99f) << kind << ": its face is not turned up";
        const Vec3 up = piece->Rotation() * axis::Up;
        EXPECT_GT(glm::dot(glm::normalize(Vec3(up.x, 0, up.z)), away), std::cos(glm::radians(30.0f))) << kind;
    }
}

TEST_F(Register, AWholeTotalIsNotRoundedUpByFloatError) {
    Receive({Cola});
    Press("NewOrder");
    // Payments start at the total rounded up to a whole dollar, so a float sum a hair above 14
    // would make the customer owe 15. The total is therefore compared exactly.
    Enter({BasicBurger, BasicBurger, SparklingWater, IcedTea});
    EXPECT_EQ(Till().CurrentTotalAmount, 14);
}

TEST_F(Register, CustomersHandOverWholeDollarsUpToALimitThatGrowsWithTheTotal) {
    // The limit is the total rounded up plus an allowance: 5 up to a total of 10, 10 up to 20, and
    // 20 above that. For 10.5 this gives 11 + 10 = 21.
    for (const auto& [total, most] : {std::pair{7.48f, 13.f}, {10, 15}, {10.5f, 21}, {20, 30}, {20.5f, 41}}) {
        // At most 21 different amounts are possible here, so a thousand draws can be expected to
        // reach both ends of the range.
        std::vector<float> paid(1000);
        for (float& each : paid) each = CashRegisterManager::SimulateCustomerPayment(total);
        EXPECT_EQ(std::ranges::min(paid), std::ceil(total));
        EXPECT_EQ(std::ranges::max(paid), most);
    }
}

TEST_F(Register, TheKeypadShowsWhatIsTypedAndRefusesTheRest) {
    Receive({BasicBurger});
    TakePayment(true);
    // None of these is the 4.65 due, so each confirmation is refused and leaves the display as it
    // was. A leading point gets a zero before it, a second point is ignored, and a third decimal
    // is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"", "$ 0.00"}, {"4.6", "$ 4.6"}, {".5", "$ 0.5"}, {"4..6.", "$ 4.6"}, {"123.456", "$ 123.45"}};
    for (const auto& [keys, shown] : cases) {
        Type(keys);
        const int refusals = audio::TimesPlayed("register/refuse");
        Press("Confirm");
        EXPECT_EQ(audio::TimesPlayed("register/refuse"), refusals + 1);
        EXPECT_EQ(Till().CurrentTotalOnCardTerminal_Text->Text, shown);
        Press("Reset");
    }

    for (int press = 0; press < 5; ++press) {
        // Clicks follow two frames apart, so a new one comes while the key is still moving from
        // the last.
        ButtonNamed("9").OnClick();
        Frames(2);
    }
    Advance(0.5f);
    EXPECT_FLOAT_EQ(ButtonNamed("9").Owner().LocalScale().x, 1) << "a key pressed in haste stays swollen";
}

TEST_F(Register, ACardIsChargedOnceHoweverThePlayerComesAndGoes) {
    Receive({BasicBurger});
    const float money = Books().CurrentMoney;
    TakePayment(true);
    // Half of 4.65 is typed before the player leaves. The 65 typed after the return completes it,
    // which works only if the entry was kept.
    Type("4.");
    Press("Exit");
    Advance(1);
    UseRegister();
    EXPECT_FALSE(ButtonNamed("TakePayment").IsReachable());
    // Tries to turn a card payment that has begun into a cash one. The change drawer must not open
    // for it.
    Till().CurrentCustomerIsPayingByCard = false;
    Till().OnClickButton_TakePayment();
    EXPECT_FALSE(ButtonNamed("ConfirmChange").IsReachable());

    Type("65");
    Press("Confirm");
    // A second confirmation and an immediate exit both fall into the time the payment takes, and
    // it must still be booked exactly once.
    Till().OnClickButton_CardTerminal_Confirm();
    Press("Exit");
    Advance(2);
    EXPECT_EQ(Cents(Books().CurrentMoney - money), 465);
    EXPECT_EQ(Till().CurrentCashRegisterState, Step::isInWaitingForFood);
    EXPECT_TRUE(Orders().Canvas_OrderListHUD->Enabled()) << "the payment went through after the player had left";
}

TEST_F(Register, TheDevelopersSwitchesPlayAnOrderThrough) {
    Resume(3, {{Hamburger}});
    auto& debug = Object::Create("Developer").Add<DebugManager>();
    debug.SkipCashRegister = debug.UseDebug_ListCustomerOrdersForTheDay = true;
    Frames();
    // Resume has already listed the saved order, so the list is built again now that the switches
    // are set.
    Orders().InitializeOrdersListForTheDay();
    AwaitCustomer();
    UseRegister();
    EXPECT_EQ(Orders().CurrentOrder, debug.DebugList_CustomerOrdersForTheDay.front());
    EXPECT_EQ(Till().CurrentCashRegisterState, Step::isInWaitingForFood);
    EXPECT_FALSE(Till().isUsingCashRegister);
    Orders().Debug_CompleteOrder();
    Advance(1.1f);
    EXPECT_EQ(Orders().CurrentIndexOrders, 1);
}

TEST_F(Register, EveryButtonIsATenthOfTheScreenHighOnPhonesAndTablets) {
    host.Device.IsMobile = true;
    for (const Vec2 size : {Vec2(844, 390), Vec2(1024, 768)}) {
        for (const bool isByCard : {false, true}) {
            host.Size = size;
            const auto expectLargeButtons = [&] {
                // Makes sure the register is really open. Otherwise the loop below could find no
                // buttons and pass without checking anything.
                EXPECT_TRUE(ButtonNamed("Exit").IsReachable());
                for (const Button* button : autoplay::ReachableButtons()) {
                    const Rect rect = button->Owner().Require<RectTransform>().ScreenRect();
                    // The limit follows the screen: 39 of 390 on the phone and 76.8 of 768 on the
                    // tablet.
                    EXPECT_GE(rect.Size().y, size.y / 10) << button->Owner().Name << " at " << size.x;
                }
            };
            Receive({Cola});
            Till().OnClickButton_NewOrder();
            expectLargeButtons();
            Enter({Cola});
            Press("ConfirmOrder");
            Till().CurrentCustomerIsPayingByCard = isByCard;
            Press("TakePayment");
            Advance(0.7f);
            // The same demand is made again for the drawer or the terminal, whichever the way of
            // paying has brought up.
            expectLargeButtons();
        }
    }
}

}  // namespace
}  // namespace game
