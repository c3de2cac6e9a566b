/*
 * Checks that a developer switch has its effect and that the effect is absent without it. Expect
 * runs a day twice from a fresh save, with and without the switches under test, and the predicate
 * handed to it must be true only in the first run. Predicates therefore act on the game as well as
 * look at it, and their time limits have to fall between hurried and normal speed. The reading of
 * switch texts, including refused ones, is tested separately.
 */
#include "game/devtools/switches.h"

#include "engine/audio/audio.h"
#include "engine/services/services.h"
#include "game/core/debug_manager.h"
#include "game/core/pool_manager.h"
#include "game/customers/customer.h"
#include "game/kitchen/soda.h"
#include "game/management/delivery.h"
#include "game/management/delivery_package.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "game/player/radio.h"
#include "support/day_test.h"

using namespace game;

namespace {

using Step = CashRegisterManager::CashRegisterState;
using Names = std::vector<std::string>;

class Switches : public DayTest {
protected:
    /// The effect must be seen on day 2 with the switches, and not without them.
    void Expect(const Names& switches, const std::function<bool()>& showsEffect, const Names& inBoth = {}) {
        // The run without the switches guards against a predicate that would be true anyway.
        // Switches in inBoth only set the stage, such as bringing a customer to the counter
        // quickly.
        for (const bool isOn : {true, false}) {
            options.DeveloperSwitches = inBoth;
            if (isOn) std::ranges::copy(switches, std::back_inserter(*options.DeveloperSwitches));
            // The old game has to be gone before its save is deleted, so that the second run
            // inherits nothing from the first.
            running.reset();
            OnDisk().DeleteFile();
            OpenDay(2);
            // A failure names only the first switch, so the one under test belongs at the front of
            // the list.
            EXPECT_EQ(showsEffect(), isOn) << switches.front();
        }
    }

    static CashRegisterManager& Till() { return *CashRegisterManager::instance; }
    static const auto& Guests() { return CustomersManager::instance->List_CurrentCustomersSpawned; }

    bool OrdersWithin(float seconds) {
        return AdvanceUntil([] { return Till().NewCustomerOrderIsPending; }, seconds);
    }
    // Confirms an order with nothing entered and returns the state this leads to, which tells
    // whether the register let it through.
    Step ConfirmEmptyOrder() {
        EXPECT_TRUE(OrdersWithin(40));
        Till().UseCashRegister();
        Till().OnClickButton_ConfirmOrder();
        return Till().CurrentCashRegisterState;
    }
    bool AlwaysPays(bool byCard) {
        ConfirmEmptyOrder();
        // The kind of payment is settled anew on each pass. Without the switch, the other kind has
        // to turn up at least once in 30 passes for the run to count as unforced.
        for (int time = 0; time < 30; ++time) {
            Till().GoToMenuPayment();
            if (Till().CurrentCustomerIsPayingByCard != byCard) return false;
        }
        return true;
    }
    static Base_Grab& NewCup() { return PoolManager::instance->SpawnFromPool("Cup")->Require<Base_Grab>(); }
};

TEST_F(Switches, WhatCannotBeReadIsRefusedByName) {
    // Covers an unknown name, wrong capitals, a missing value, a flag that is neither true nor
    // false, a fraction where a whole number is due, a day below 1, a number too large for an int,
    // nan and a negative time.
    for (const std::string text : {"Nonsense", "muteradio", "MuteRadio=", "MuteRadio=2", "Debug_CustomLevel",
                                   "Debug_CustomLevel=2.5", "Debug_CustomDayNumber=0", "OnlyDayDebugOrder=99999999999",
                                   "CustomFastDeliveryTime=nan", "CustomerSpawningTimerMin=-1"}) {
        try {
            ParseDeveloperSwitch(text);
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& error) {
            // The message must contain the name before the equals sign, such as MuteRadio for
            // "MuteRadio=2". With no sign, find returns npos and substr yields the whole text.
            EXPECT_NE(std::string(error.what()).find(text.substr(0, text.find('='))), std::string::npos);
        }
    }
    // A later entry overrides an earlier one for the same switch, so MuteRadio ends up off.
    options.DeveloperSwitches = {"MuteRadio", "MuteRadio=false", "MuteCustomers=true"};
    Launch("Menu");
    EXPECT_TRUE(!DebugManager::instance->MuteRadio && DebugManager::instance->MuteCustomers);
    options.DeveloperSwitches = {"Nonsense"};
    EXPECT_THROW(Launch("Menu"), std::invalid_argument);
}

TEST_F(Switches, ChangeHowTheDayBegins) {
    Expect({"MuteRadio"}, [] { return !Radio::instance->GetisRadioOn(); });
    Expect({"ForceDayNumber", "Debug_CustomDayNumber=7"}, [] { return Day() == 7; });
    Expect({"ForceLevel", "Debug_CustomLevel=9"},
           [] { return Books().CurrentRestaurantLevel_Text->Text.ends_with("9"); });
    // The comma operator saves first and then counts, so the answer reflects that attempt to save.
    Expect({"DontSaveData"}, [&] { return Books().SaveAllData(true), Saves().CommitCount() == 0; });
    const auto hasDebugOrders = [] {
        return OrdersManager::instance->CurrentList_CustomerOrderForTheDay == LoadFixedOrders("Debug");
    };
    Expect({"UseDebug_ListCustomerOrdersForTheDay"}, hasDebugOrders);
    // The debug orders are limited to a single day in both runs. Expect opens day 2, so they
    // appear only when that day is set to 2.
    Expect({"OnlyDayDebugOrder=2"}, hasDebugOrders,
           {"UseDebug_ListCustomerOrdersForTheDay", "UseDebugOrder_OnlyThisDay"});
}

TEST_F(Switches, HurryTheKitchenAndTheDeliveries) {
    Expect({"FastCooking"}, [] { return GameBalanceManager::instance->CookingSpeedMultiplier == 6; });
    Expect({"InstantFillCup"}, [&] {
        auto* nozzle = scene::FindAll<SodaDispenser_DrinkType>().back();
        // The cast is unchecked and relies on the "Cup" pool handing out Cup objects.
        auto& cup = static_cast<Cup&>(NewCup());
        nozzle->Current_Cup_DropOff->PlaceItem(cup);
        nozzle->OnPressButtonDispenser();
        Advance(0.5f);
        // Either filling counts, because the last nozzle found may give a drink or ice.
        return cup.GetIsFull_Liquid() || cup.GetIsFull_IceCubes();
    });
    const auto packages = [] { return scene::FindAll<DeliveryPackage>(Inactive::Skip); };
    Expect({"DeliverOnStartGame"}, [&] { return !packages().empty(); });
    // at(0) needs a package to exist, which is why DeliverOnStartGame is on in both runs.
    Expect({"DeliveryDropInFrontOfPlayer"},
           [&] { return glm::distance(packages().at(0)->Owner().Position(), autoplay::Feet()) < 3; },
           {"DeliverOnStartGame"});
    Expect({"UseFastDelivery", "CustomFastDeliveryTime=0.5"}, [&] {
        DeliveryManager::instance->AddNewDeliveryEntry(DebugManager::instance->List_Debug_ShopItems);
        Advance(2);
        return !packages().empty();
    });
}

TEST_F(Switches, HurryTheCustomers) {
    Expect({"FastSpeedCustomers"}, [&] { return OrdersWithin(6); });
    Expect({"TeleportingCustomers"}, [&] { return OrdersWithin(2.5f); });
    Expect({"ForceCustomSpawnTiming", "CustomerSpawningTimerMin=0.5", "CustomerSpawningTimerMax=1"},
           [&] { return Advance(1.1f), Guests().size() == 2; });
    Expect({"MuteCustomers"},
           [&] {
               const auto& voice = Guests().front()->Owner().Require<AudioSource>();
               return !AdvanceUntil([&] { return voice.IsPlaying(); }, 6);
           },
           {"TeleportingCustomers"});
    Expect({"FastEatingCustomers"},
           [&] {
               const Customer* first = Guests().front();
               DebugManager::instance->ToggleAutomaticChainsOrders();
               // The empty check has to come first, since front() on an empty list is undefined. A
               // different customer in front also means the first one has left.
               return AdvanceUntil([&] { return Guests().empty() || Guests().front() != first; }, 14);
           },
           {"TeleportingCustomers"});
}

TEST_F(Switches, WorkTheRegister) {
    // With prompt alone the customer is merely quick to arrive. With entered an empty order is
    // confirmed too, so those cases begin at the payment.
    const Names prompt{"TeleportingCustomers"}, entered{"TeleportingCustomers", "AutoConfirmCorrectOrder"};
    Expect(
        {"SkipCashRegister"}, [&] { return ConfirmEmptyOrder() == Step::isInWaitingForFood; }, prompt);
    Expect(
        {"AutoConfirmCorrectOrder"}, [&] { return ConfirmEmptyOrder() == Step::isInTakePaymentMenu; }, prompt);
    // With both payments forced, the card wins.
    Expect(
        {"ForceCardPayment", "ForceDollarBillPayment"}, [&] { return AlwaysPays(true); }, entered);
    Expect(
        {"ForceDollarBillPayment"}, [&] { return AlwaysPays(false); }, entered);
    Expect(
        {"AutoGiveCorrectChangeOnConfirmOrder"},
        [&] {
            ConfirmEmptyOrder();
            Till().Debug_Payment(12.34f);
            // No change is counted out by hand, so confirming can succeed only if the switch has
            // already supplied the right amount.
            Till().OnClickButton_ConfirmChangeGiven();
            return Till().CurrentCashRegisterState == Step::isInWaitingForFood;
        },
        entered);
    Expect({"CustomerAcceptAnyOrder"},
           [&] {
               ConfirmEmptyOrder();
               OrdersManager::instance->AddItemServed(NewCup());
               Advance(1);
               return OrdersManager::instance->CurrentIndexOrders == 1;
           },
           {"TeleportingCustomers", "SkipCashRegister"});
    // Set for both runs, so ShowAdsInEditor alone decides whether the advert appears.
    options.UsesDemoServices = true;
    Expect({"ShowAdsInEditor"}, [&] {
        Ads().Start();
        Till().UseCashRegister();
        Advance(1);
        return scene::TryFind("Interstitial") != nullptr;
    });
}

}  // namespace
