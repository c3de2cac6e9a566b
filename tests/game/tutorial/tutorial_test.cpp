#include <set>

#include "game/core/global_variables.h"
#include "game/kitchen/burger.h"
#include "game/kitchen/food_tray.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "support/restaurant_test.h"

using namespace game;

namespace {

class Tutorial : public RestaurantTest {
protected:
    using Names = std::set<std::string>;

    /// The arrows and register hints that show, less their prefixes.
    static Names Showing() {
        Names names;
        for (const Object* group :
             {TutorialManager::instance->Grp_ArrowsTutorial, TutorialManager::instance->Canvas_Tutorial}) {
            for (const auto& hint : group->Children()) {
                if (hint->IsActive() && hint->Name != "Welcome")
                    names.insert(hint->Name.substr(hint->Name.find('_') + 1));
            }
        }
        return names;
    }

    void Expect(const Names& names) {
        Advance(0.6f);
        ASSERT_EQ(Showing(), names);
    }

    /// Walks up to the arrow and uses whatever lies a little below its tip.
    void Follow(const std::string& arrow, const Names& next) {
        const Vec3 tip = TutorialManager::instance->Grp_ArrowsTutorial->Find("Arrow_" + arrow).Position();
        body.WalkTo({tip.x, 0, tip.z > -1 ? -0.45f : -1.35f});
        body.LookAt(tip + axis::Down * 0.08f);
        Frames(3);
        hands.Use();
        SCOPED_TRACE(arrow);
        Expect(next);
    }

    void Pick(ItemType kind) {
        for (const Base_Grab* item : scene::FindAll<Base_Grab>(Inactive::Skip)) {
            if (item->ItemType == kind && item->isEnabled) return body.Use(*item);
        }
    }

    void Press(const std::string& button, const Names& next) {
        hands.Press(button);
        Expect(next);
    }

    void WaitForCustomer() {
        ASSERT_TRUE(AdvanceUntil([] { return Showing() == Names{"CashRegister"}; }, 90));
    }

    /// Through the first order at the register, then a box, buns and ketchup on the board; the bottle goes back.
    void StartABurgerWithKetchupBeforeThePatty() {
        LaunchWithSwitches().ForceDollarBillPayment = true;
        hands.Press("LetsStart");
        WaitForCustomer();
        Follow("CashRegister", {"REGISTER_NEW_ORDER"});
        for (const char* button : {"NewOrder", "BasicBurger", "ConfirmOrder"}) hands.Press(button);
        TakePaymentAndLeave();
        Follow("Container_PackagingBox", {"DressingZone"});
        Follow("DressingZone", {"Container_Buns", "Container_BeefPatty"});
        body.Use(Bin(ItemType::Buns));
        Follow("DressingZone", {"Container_BeefPatty", "Sauce_Bottle_Ketchup"});
        const Vec3 bottlePlace = Find("Station_dressing/Arrow_Sauce_Bottle_Ketchup").Position() + axis::Down * 0.23f;
        Follow("Sauce_Bottle_Ketchup", {"Container_BeefPatty", "DressingZone"});
        Follow("DressingZone", {"Container_BeefPatty"});
        body.LookAt(bottlePlace);
        hands.Use();
        ASSERT_FALSE(Held());
    }

    void TakePaymentAndLeave() {
        Advance(3);
        CashRegisterManager::instance->OnClickButton_TakePayment();
        Advance(1);
        CashRegisterManager::instance->Debug_EndTransaction();
        Advance(2);
        hands.Press("GoCook");
    }
};

TEST_F(Tutorial, ReachingForTheWelcomesButtonDoesNotTurnTheView) {
    Launch();
    ASSERT_TRUE(AdvanceUntil([] { return CanClick("LetsStart"); }));
    Click("LetsStart");
    WaitForPlay();
    EXPECT_LT(AngleBetween(GlobalVariablesManager::PlayerCamera->Forward(), Find("StartSpawn").Forward()), 1);
}

TEST_F(Tutorial, TheArrowsLeadThroughABurgerAndFries) {
    DebugManager& switches = LaunchWithSwitches();
    switches.ForceDollarBillPayment = switches.CustomerAcceptAnyOrder = true;
    Advance(5);
    EXPECT_FALSE(PlayerMovement::instance->canMove);
    hands.Press("LetsStart");
    WaitForCustomer();
    Follow("CashRegister", {"REGISTER_NEW_ORDER"});
    Press("NewOrder", {"REGISTER_BASIC_BURGER"});
    Press("BasicBurger", {"REGISTER_CONFIRM"});
    Press("ConfirmOrder", {});
    TakePaymentAndLeave();
    Expect({"Container_PackagingBox"});
    Follow("Container_PackagingBox", {"DressingZone"});
    Follow("DressingZone", {"Container_Buns", "Container_BeefPatty"});
    Follow("Container_Buns", {"Container_BeefPatty", "Grill_Left", "Grill_Right"});
    Follow("Grill_Left", {"Container_BeefPatty", "DressingZone"});
    Follow("Container_BeefPatty", {"DressingZone", "Grill_Left", "Grill_Right"});
    Follow("Grill_Right", {"DressingZone"});
    Advance(2);
    Pick(ItemType::Buns);
    Follow("DressingZone", {"Sauce_Bottle_Ketchup"});
    Pick(ItemType::Beef_Patty);
    Follow("DressingZone", {"Sauce_Bottle_Ketchup"});
    const Vec3 bottlePlace = Find("Station_dressing/Arrow_Sauce_Bottle_Ketchup").Position() + axis::Down * 0.23f;
    Follow("Sauce_Bottle_Ketchup", {"DressingZone"});
    Follow("DressingZone", {"DressingZone"});
    Advance(2);
    body.LookAt(bottlePlace);
    hands.Use();
    ASSERT_FALSE(Held());
    Follow("DressingZone", {"ServeDropOff"});
    Follow("ServeDropOff", {});

    WaitForCustomer();
    Follow("CashRegister", {});
    for (const char* button : {"NewOrder", "BasicBurger", "Sides_Fries_Nuggets", "Fries", "ConfirmOrder"})
        Press(button, {});
    TakePaymentAndLeave();
    Expect({"FriesBasket"});
    Follow("FriesBasket", {"Container_FrozenFries"});
    Follow("Container_FrozenFries", {"DeepFrier"});
    Follow("DeepFrier", {"FryStation"});
    Advance(4);
    Follow("DeepFrier", {"FryStation"});
    // A box needs an empty hand: the basket goes back to its rest, or anywhere out of the hand.
    Follow("FryStation", {"FriesBasket"});
    Follow("FriesBasket", {"Container_FriesBox"});
    Follow("FriesBasket", {"FriesBasket"});
    hands.UseAlternative();
    Expect({"Container_FriesBox"});
    Follow("Container_FriesBox", {"FryStation"});
    Follow("FryStation", {"ServeDropOff"});
    Follow("ServeDropOff", {});
    EXPECT_FALSE(TutorialManager::instance->Grp_ArrowsTutorial->IsActive());
}

TEST_F(Tutorial, TheBurgerIsPointedAtUntilItIsTakenFinished) {
    StartABurgerWithKetchupBeforeThePatty();
    Follow("Container_BeefPatty", {"Grill_Left", "Grill_Right"});
    Follow("Grill_Left", {"DressingZone"});
    // Taken without its patty, the burger still has to come back to the board.
    Follow("DressingZone", {"DressingZone"});
    ASSERT_TRUE(Held<BurgerToServe>());
    Follow("DressingZone", {"DressingZone"});
    Advance(2);
    Pick(ItemType::Beef_Patty);
    Follow("DressingZone", {"DressingZone"});
    Follow("DressingZone", {"ServeDropOff"});
}

TEST_F(Tutorial, ABurgerFinishedWithARawPattyIsPointedAtToo) {
    StartABurgerWithKetchupBeforeThePatty();
    body.Use(Bin(ItemType::Beef_Patty));
    Use("Station_dressing/Zone");
    Advance(0.6f);
    EXPECT_TRUE(Showing().contains("DressingZone"));
    Use("Station_dressing/Zone");
    Advance(0.6f);
    EXPECT_TRUE(Showing().contains("ServeDropOff"));
    EXPECT_FALSE(Showing().contains("DressingZone"));
}

TEST_F(Tutorial, ABurgerBegunBeforeItsArrowsCanBeFinished) {
    Launch();
    hands.Press("LetsStart");
    WaitForPlay();
    for (const ItemType kind : {ItemType::Packaging_Burger_Box, ItemType::Buns}) {
        body.Use(Bin(kind));
        Use("Station_dressing/Zone");
    }
    Use("Bottle_SauceKetchup/Bottle");
    EXPECT_TRUE(Held<SauceBottle>());
}

TEST_F(Tutorial, TheArrowsKeepUpWithAPlayerWhoIsAheadOfThem) {
    DebugManager& switches = LaunchWithSwitches();
    switches.ForceDollarBillPayment = true;
    hands.Press("LetsStart");
    WaitForPlay();
    for (const ItemType kind : {ItemType::Packaging_Burger_Box, ItemType::Buns}) {
        body.Use(Bin(kind));
        Use("Station_dressing/Zone");
    }
    WaitForCustomer();
    Follow("CashRegister", {"REGISTER_NEW_ORDER"});
    for (const char* button : {"NewOrder", "BasicBurger", "ConfirmOrder"}) hands.Press(button);
    TakePaymentAndLeave();
    Expect({"Container_BeefPatty", "Sauce_Bottle_Ketchup"});

    // The second customer finds the player already at the register.
    Follow("CashRegister", {"Container_BeefPatty", "Sauce_Bottle_Ketchup"});
    OrdersManager::instance->Debug_CompleteOrder();
    switches.AutoConfirmCorrectOrder = true;
    Advance(20);
    for (const char* button : {"NewOrder", "ConfirmOrder"}) hands.Press(button);
    TakePaymentAndLeave();
    EXPECT_TRUE(Showing().contains("FriesBasket"));
    EXPECT_FALSE(Showing().contains("CashRegister"));
    OrdersManager::instance->Debug_CompleteOrder();
    Advance(1);
    Expect({});
}

TEST_F(Tutorial, TheUnpackingHintShowsUntilTheFirstRefillOfTheSave) {
    Open();
    HoldPackage(ItemType::Cup);
    Advance(1);
    EXPECT_TRUE(GameManager::instance->WarningPromptUI->IsActive());
    body.Use(Bin(ItemType::Cup));
    Advance(3);

    Open();
    HoldPackage(ItemType::Cup);
    Advance(1);
    EXPECT_FALSE(GameManager::instance->WarningPromptUI->IsActive());
}

}  // namespace
