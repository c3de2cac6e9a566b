/*
 * Chooses the next task by looking at the world afresh, so a plan never has to be repaired when
 * something goes wrong. Screens that hold the player come first, then the item in hand, then loose
 * things, the tray, the next customer and the closing chores. The first need found wins, and its
 * task is returned as a description with an action to be run later. Apart from what has been
 * tidied and seen, little is remembered between calls.
 */
#include "autoplay/planner.h"

#include "engine/ui/controls.h"
#include "game/arcade/arcade_manager.h"
#include "game/core/game_manager.h"
#include "game/core/loading_screen_manager.h"
#include "game/core/player_data_manager.h"
#include "game/frontend/menu_manager.h"
#include "game/frontend/options_manager.h"
#include "game/kitchen/burger.h"
#include "game/kitchen/container_item.h"
#include "game/kitchen/food_tray.h"
#include "game/kitchen/fryer.h"
#include "game/management/cleaning_manager.h"
#include "game/management/delivery_package.h"
#include "game/management/dirt.h"
#include "game/management/shop_item.h"
#include "game/management/upgrades.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "game/orders/register_parts.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/player_movement.h"
#include "game/player/radio.h"

namespace autoplay {
namespace {

/// Two packs of whatever would not last a busy day, as far as the money goes with something kept in hand.
std::vector<const ShopItem*> ShoppingList() {
    constexpr int LowStock = 7;
    constexpr float Reserve = 15;
    std::vector<const ShopItem*> packs;
    // With 60 in hand the budget is 45. Two packs at 20 leave 5, and a later item is bought only
    // if its pack costs no more than that.
    float money = PlayerDataManager::instance->CurrentMoney - Reserve;
    for (const ShopItem& item : ListAllShopItems::Load().AllShopItems) {
        if (StockOf(item.ItemType) >= LowStock) continue;
        for (int i = 0; i < 2 && item.PackPrice() <= money; ++i, money -= item.PackPrice()) packs.push_back(&item);
    }
    return packs;
}

// Decides by kind where an item belongs. A null place makes the casts below fail, so a basket or a
// piece of food lying loose counts as out of place.
bool IsOutOfPlace(const Base_Grab& item) {
    const Base_DropOff* place = item.CurrentDropOffThisItemIsIn;
    const auto isAwayFrom = [&](const std::string& home, float metres) {
        return glm::distance(item.Owner().Position(), Place(home).Position()) > metres;
    };
    if (auto* package = dynamic_cast<const DeliveryPackage*>(&item)) {
        // A package is worth fetching once its whole content fits: 10 units need room for at least
        // 10. Otherwise it may stay on a shelf, or near the delivery spot while no shelf is free.
        if (package->CurrentItemAmount <= RoomIn(*BinOf(package->ItemTypeInDeliveryPackage))) return true;
        return !place && (HasFreeShelf() || isAwayFrom("DeliverySpawnPosition", 4));
    }
    if (dynamic_cast<const SauceBottle*>(&item)) return isAwayFrom("Bottle_" + Name(item.ItemType), 1);
    if (item.ItemType == ItemType::TrashBag) return isAwayFrom("TrashBagSpawn", 4);
    if (item.ItemType == ItemType::FriesBasket) return !dynamic_cast<const FriesBasket_DropOff_OutOfFryer*>(place);
    // A broom that physics still moves has been dropped, while a kinematic one is held in place.
    if (item.ItemType == ItemType::Broom) return !item.Rigidbody->IsKinematic();
    return !dynamic_cast<const Serve_DropOff*>(place);
}

}  // namespace

Task Planner::Next() {
    // Loading is checked first, since the checks after it rely on managers that belong to a scene.
    if (LoadingScreenManager::instance->GetIsInLoadingScreen()) return Waiting("the loading screen");
    if (!GameManager::instance) return OutsideTheRestaurant();
    if (Plan plan = OnScreen()) return *plan;
    if (IsAtLoftHeight(Feet())) {
        // Tidying in the loft needs an empty hand. With something held, or nothing left to tidy,
        // the player comes down.
        const Plan plan = Held() ? Plan() : Tidy();
        return plan ? *plan : Task{"come down from the loft", [this] { skills.Climb(); }};
    }
    return Held() ? Holding(*Held()) : WithEmptyHand();
}

Task Planner::Waiting(std::string forWhat) {
    return {"wait for " + forWhat, [this] { hands.Wait(0.5f); }};
}

Task Planner::OutsideTheRestaurant() {
    if (!MenuManager::instance) return {"get past the start screen", [this] { skills.WatchStartScreen(); }};
    if (!MenuManager::instance->CanvasGroup_AllMenu->BlocksRaycasts) return Waiting("the menu");
    // The language is chosen before the first game, and having seen the options is the sign that
    // this is done.
    if (skills.HasSeen("options")) return {"start playing", [this] { skills.StartPlaying(); }};
    return {"choose the language",
            [this] { skills.ChooseLanguage(language.value_or(OptionsManager::instance->CurrentLanguage)); }};
}

// Deals with whatever screen is open. An empty plan means that the player is free to walk.
Planner::Plan Planner::OnScreen() {
    const auto press = [this](std::string intent, Button& button) {
        return Task{std::move(intent), [this, &button] { hands.Press(button); }};
    };
    if (OptionsManager::instance->CanvasOptions->IsActive()) {
        // A question with YES or OK is answered before BACK is tried. Options are handled ahead of
        // the pause, so they are closed before play is resumed.
        for (const char* wayOut : {"Button_YES", "Button_OK", "Button_BACK"}) {
            if (Button* button = Reachable(wayOut)) return press("close the options", *button);
        }
    }
    if (time::Scale() == 0) {
        Button* resume = Reachable("PauseMenu_CONTINUE");
        return resume ? press("go on playing", *resume) : Waiting("time to run again");
    }
    // The register comes before the movement check, which would otherwise take it for some other
    // screen that holds the player.
    if (CashRegisterManager::instance->Canvas_CashRegister->Interactable) return AtRegister();
    if (PlayerMovement::instance->canMove) return {};

    const GameManager& day = *GameManager::instance;
    if (day.Popup_GoHome->IsActive()) return Task{"confirm going home", [this] { skills.ConfirmGoingHome(); }};
    // Which button can be reached tells which screen is open.
    if (Reachable("EndOfDay_NEXT_DAY")) return Task{"read the day's report", [this] { skills.ReadReport(); }};
    if (Reachable("LetsStart")) return Task{"read the welcome", [this] { skills.CloseWelcome(); }};
    if (Reachable("Close")) return Task{"leave the computer", [this] { skills.CloseComputer(); }};
    if (Button* exit = Reachable("Exit")) return press("leave the cabinet", *exit);
    return Waiting("being able to move");
}

Task Planner::AtRegister() {
    using Step = CashRegisterManager::CashRegisterState;
    const CashRegisterManager& till = *CashRegisterManager::instance;
    // The card terminal is asked about first, whatever state the register reports.
    if (till.IsPayingOnCardTerminal()) return {"take a card payment", [this] { skills.TypeTotal(); }};
    switch (till.CurrentCashRegisterState) {
        case Step::isInTakePaymentMenu: return {"take the payment", [this] { skills.TakePayment(); }};
        case Step::isInChangeDrawerMenu: return {"give change", [this] { skills.GiveChange(); }};
        case Step::isInMainMenu:
            // Without a pending order there is nothing to enter, so the main menu falls through to
            // leaving.
            if (till.NewCustomerOrderIsPending) return {"enter the order", [this] { skills.EnterOrder(); }};
            [[fallthrough]];
        default: return {"leave the register", [this] { skills.LeaveRegister(); }};
    }
}

Task Planner::WithEmptyHand() {
    if (Plan plan = Tidy()) return *plan;

    const Tray tray = Tray::Look();
    // Wrong items leave the tray before missing ones are made. One item is handled per call, and
    // the next call looks at the tray again.
    if (!tray.Wrong.empty()) return PickUp(*tray.Wrong.front());
    if (!tray.Missing.empty()) return Prepare(*tray.Missing.front());
    // Nothing is wrong or missing here, so an order still pending only needs to be collected.
    if (OrdersManager::instance->OrderIsPending) return Waiting("the customer to take the tray");

    const CashRegisterManager& till = *CashRegisterManager::instance;
    if (till.NewCustomerOrderIsPending) {
        if (till.isUsingCashRegister) return Waiting("the register");
        // A new customer clears the count of tries, so items given up on earlier get another
        // chance.
        tidied.clear();
        return {"go to the register", [&] { body.Use(*till.CashRegister); }};
    }
    // Chores and the tour wait until the day may end, which keeps them out of the way of serving.
    if (!GameManager::instance->canGoHome) return Waiting("a customer");
    if (Plan plan = Chore()) return *plan;
    if (Plan plan = LookAround()) return *plan;
    return {"go home", [this] { skills.GoHome(); }};
}

Planner::Plan Planner::Tidy() {
    constexpr int MostTries = 3;
    for (const Base_Grab* item : scene::FindAll<Base_Grab>(Inactive::Skip)) {
        const Base_DropOff* place = item->CurrentDropOffThisItemIsIn;
        const bool isVessel = item->ItemType == ItemType::Cup || item->ItemType == ItemType::Ice_Cream_Cone;
        // A disabled cup or cone on a drop-off other than the serving one is being filled, and
        // nothing else is begun until that ends.
        if (!item->isEnabled && isVessel && place && !dynamic_cast<const Serve_DropOff*>(place)) {
            return Waiting("the pouring to end");
        }
        if (!item->isEnabled || !IsOutOfPlace(*item)) continue;
        // A loose item is given up after three tries, so one that keeps falling cannot hold up the
        // day. Items on a drop-off are not limited.
        if (!place && std::ranges::count(tidied, item, &Ref<const Base_Grab>::Get) >= MostTries) continue;
        const bool isMoving = !item->Rigidbody->IsKinematic() && glm::length(item->Rigidbody->Velocity()) > 0.3f;
        // An item faster than 0.3 m/s is waited for, since its position would be out of date by
        // the time the player got there.
        if (isMoving) return Waiting("the " + Name(item->ItemType) + " to come to rest");
        // An item out of reach is passed over without using up a try.
        if (!body.CanReach(*item)) continue;
        tidied.push_back(item);
        return PickUp(*item);
    }
    return {};
}

Planner::Plan Planner::Chore() {
    const std::vector<const ShopItem*> packs = ShoppingList();
    // No second order is placed while one is under way. The task copies the list, which would be
    // gone by the time it runs.
    if (!packs.empty() && !IsDeliveryOnItsWay()) return Task{"buy stock", [=, this] { skills.Buy(packs); }};
    for (const UpgradeEntry* upgrade : UpgradesManager::instance->List_UpgradesEntries) {
        // One upgrade is switched on per task, and the next call finds the one after it.
        if (!upgrade->isUnlocked || upgrade->isActivated) continue;
        return Task{"switch on " + Name(upgrade->UpgradeType), [=, this] { skills.Switch(*upgrade); }};
    }
    if (CleaningManager::instance->CurrentNumDirtySpotsEnabled() > 0) return PickUp(The<Broom>());
    // This comes last, so cleaning goes on while the delivery is coming, but the player does not
    // go home without it.
    if (IsDeliveryOnItsWay()) return Waiting("the delivery");
    return {};
}

Planner::Plan Planner::LookAround() {
    // Each stop is made once, as long as it has not been seen. When all three have been, the empty
    // plan lets the player go home.
    if (!skills.HasSeen("pause_menu")) return Task{"take a break", [this] { skills.Pause(); }};
    if (!skills.HasSeen("radio")) return Task{"try the radio", [this] { skills.TryOut(The<Radio>(), "radio"); }};
    if (skills.HasSeen("cabinet")) return {};
    return Task{"try the cabinet", [this] { skills.TryOut(The<ArcadeMachine>(), "cabinet"); }};
}

}  // namespace autoplay
