/*
 * Drives the debug menu inside a running game and checks what it does to the day, the books, the
 * clock and the save. The fixture turns developer switches on before a test body runs, so a test
 * that wants another setting changes it before it launches. From there a test presses buttons by
 * their label or keys through the host, lets time run, and reads the result from the managers'
 * shared instances.
 */
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "game/core/debug_manager.h"
#include "game/management/cleaning_manager.h"
#include "game/management/delivery_package.h"
#include "game/management/trash.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "game/player/player_movement.h"
#include "support/day_test.h"

using namespace game;

namespace {

class DebugMenu : public DayTest {
protected:
    // An empty list of switches still counts as asking for the developer tools. Only an unset
    // optional means they were not asked for, which is what the first test restores with reset().
    DebugMenu() { options.DeveloperSwitches.emplace(); }

    static CashRegisterManager& Till() { return *CashRegisterManager::instance; }
    static int OrdersDone() { return OrdersManager::instance->CurrentIndexOrders; }

    void OpenMenu() {
        Pause();
        hands.Press("Debug");
    }
    void AwaitOrder() {
        hands.WaitFor(
            "an order", [] { return Till().NewCustomerOrderIsPending; }, 60);
    }
};

TEST_F(DebugMenu, NothingOfItExistsUnlessAskedFor) {
    options.DeveloperSwitches.reset();
    OpenDay(2);
    host.Press(Key::E);
    Frames(2);
    // E speeds time up to 4 when the tools are on, so a scale of 1 with the key held shows that
    // the shortcut is gone along with the menu.
    EXPECT_EQ(time::Scale(), 1);
    Pause();
    EXPECT_FALSE(scene::TryFind("Debug menu"));
}

TEST_F(DebugMenu, TheAutomaticLoopServesAWholeDayWhichTheMenuThenEnds) {
    for (const bool isPhone : {false, true}) {
        SCOPED_TRACE(isPhone);
        host.Device.IsMobile = isPhone;
        OpenDay(isPhone ? 2 : 3);
        if (isPhone) {
            // Begun with an order waiting and the player already at the register.
            AwaitOrder();
            Till().UseCashRegister();
            DebugManager::instance->ToggleDebugMenu();
        } else {
            OpenMenu();
        }
        // Read after the menu is open and before the loop starts, so the gain checked below comes
        // from orders the loop served.
        const float money = Books().CurrentMoney;
        hands.Press("3  Automatic orders");
        // A stuck loop ends the test here and prints how many orders it managed. The later steps
        // need a finished day to make sense.
        ASSERT_TRUE(AdvanceUntil([] { return GameManager::instance->canGoHome; }, 600)) << OrdersDone();
        EXPECT_EQ(OrdersDone(), OrdersManager::instance->GetCurrentList_CustomerOrderForTheDay_Count());
        EXPECT_GT(Books().CurrentMoney, money);

        Pause();
        // The second press of the same button switches the loop off. The skipped register and the
        // button's colour have to follow it back.
        hands.Press("3  Automatic orders");
        EXPECT_FALSE(DebugManager::instance->SkipCashRegister);
        EXPECT_EQ(DebugManager::instance->ButtonImage_TEST3->Color, color::Red);
        hands.Press("2  End the day");
        hands.Press("EndOfDay_NEXT_DAY");
        Advance(8);
        EXPECT_EQ(Day(), isPhone ? 3 : 4);
    }
}

TEST_F(DebugMenu, TheTutorialDoesNotHoldUpTheAutomaticLoop) {
    Launch();
    DebugManager::instance->ToggleAutomaticChainsOrders();
    Click("LetsStart");
    EXPECT_TRUE(AdvanceUntil([] { return OrdersDone() == 3; }, 200)) << OrdersDone();
}

TEST_F(DebugMenu, TheFakeCompletionNeedsAPaidOrder) {
    OpenDay(2);
    const auto completions = [&] {
        // Space is tapped twice so that a double count would show: the final check expects exactly
        // 1, not 2.
        Tap(Key::Space);
        Tap(Key::Space);
        Advance(1.5f);
        return OrdersDone();
    };
    OrdersManager::instance->Debug_ShowOrderListHUD();
    EXPECT_EQ(completions(), 0) << "with nobody at the counter";
    AwaitOrder();
    EXPECT_EQ(completions(), 0) << "before the payment";

    OpenMenu();
    hands.Press("icon_person");
    hands.Press("Take $12.34 in cash");
    // Cash has been taken but the transaction is still under way, so the order does not yet count
    // as paid. Ending the transaction is the one thing that changes before the next attempt
    // succeeds.
    EXPECT_EQ(completions(), 0) << "while the drawer is open";
    Till().Debug_EndTransaction();
    EXPECT_EQ(completions(), 1);
    // The shortcut must not leave customers accepting any order afterwards.
    EXPECT_FALSE(DebugManager::instance->CustomerAcceptAnyOrder);
}

TEST_F(DebugMenu, FastTimeLastsWhileHeldAndNeverEndsAPause) {
    OpenDay(2);
    const auto scaleAfter = [&](bool isDown) {
        isDown ? host.Press(Key::E) : host.Release(Key::E);
        Frames(2);
        return time::Scale();
    };
    EXPECT_EQ(scaleAfter(true), 4);
    EXPECT_EQ(scaleAfter(false), 1);
    EXPECT_EQ(scaleAfter(true), 4);
    Pause();
    // Releasing the key has to bring back the scale that applied before. That is 1 in play but 0
    // in a pause, so a fixed return to 1 would set a paused game running.
    EXPECT_EQ(scaleAfter(false), 0);
    EXPECT_EQ(scaleAfter(true), 4);
    EXPECT_EQ(scaleAfter(false), 0);
}

TEST_F(DebugMenu, ItsPagesReachTheBooksTheDirtAndTheSaveOnAPhone) {
    host.Device.IsMobile = true;
    host.Size = {844, 390};
    OpenDay(2);
    OpenMenu();
    const float pace = PlayerMovement::instance->WalkSpeed, money = Books().CurrentMoney;
    for (const char* button : {"Fast walking on/off", "icon_broom", "Most dirt", "Trash in every can", "icon_cash",
                               "+ $1000", "- $25.99", "+ 500 experience", "Delete the save file"}) {
        hands.Press(button);
    }
    EXPECT_EQ(PlayerMovement::instance->WalkSpeed, 4 * pace);
    EXPECT_EQ(CleaningManager::instance->CurrentDirtinessLevel, 1);
    EXPECT_EQ(scene::FindAll<TrashCan>().front()->CurrentAmountOfTrash, 1);
    // The two cash buttons add up to 1000 - 25.99 = 974.01. The tolerance allows for float
    // rounding.
    EXPECT_NEAR(Books().CurrentMoney, money + 974.01f, 0.001f);
    EXPECT_EQ(Books().CurrentRestaurantExp, 500);
    EXPECT_FALSE(OnDisk().KeyExists("CurrentDay"));
}

TEST_F(DebugMenu, EveryButtonIsHarmlessOnTheMainMenu) {
    options.DeveloperSwitches = {"ShowDebugMenuInEditor"};
    Launch("Menu");
    const auto buttons = scene::TryFind("Debug menu/Pages")->GetAllBelow<Button>();
    ASSERT_TRUE(buttons.front()->IsReachable());
    // The handlers are called directly, so a button does not have to be within reach of a pointer.
    // Only the first one is checked for that.
    for (Button* button : buttons) button->OnClick();
    Tap(Key::Space);
    EXPECT_EQ(scene::CurrentName(), "Menu");
}

}  // namespace
