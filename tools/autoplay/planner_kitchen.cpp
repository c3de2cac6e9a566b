/*
 * Works out the next single step in the kitchen, either towards a dish that the tray still lacks
 * or for whatever is in the hand. With an empty hand the path runs from Prepare through Obtain to
 * picking up or restocking; with a full one it runs from Holding through Advance or AddToBurger,
 * and ends in GetRidOf when neither has a use for the item. Each step comes back as a Task whose
 * closure acts only later, through Skills or Body. No progress is remembered between steps: the
 * tray, board, warmer and bins are read afresh each time, so a failed step is simply planned
 * again.
 */
#include "autoplay/planner.h"
#include "game/core/game_manager.h"
#include "game/kitchen/container_item.h"
#include "game/kitchen/dressing.h"
#include "game/kitchen/fries_station.h"
#include "game/kitchen/fryer.h"
#include "game/kitchen/soda.h"
#include "game/management/cleaning_manager.h"
#include "game/management/delivery_package.h"
#include "game/management/dirt.h"
#include "game/management/shop_item.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/returns_home.h"

namespace autoplay {
namespace {

const DressingBurger_DropOff& Board() { return *DressingBurger_DropOff::instance; }
const BurgerToServe* BurgerOnBoard() { return DressingBurgerManager::instance->CurrentBurgerToServe; }
const FriesStation_DropOff& Warmer() { return The<FriesStation_DropOff>(); }

/// The top portion comes out first: a good one to be served, a bad one to make room.
bool IsTimeToBoxFries() {
    // The state that counts is that of the last portion put in: with two portions it is states[1],
    // that is Pack2. The test for more than zero portions keeps the index from becoming -1, and a
    // full warmer answers before any state is read.
    const FriesStation_DropOff& warmer = Warmer();
    const int portions = warmer.GetAmountOfFriesPackedAmount();
    const std::array states{warmer.Current_CookingState_Pack1, warmer.Current_CookingState_Pack2,
                            warmer.Current_CookingState_Pack3};
    return warmer.isFilled || (portions > 0 && states[portions - 1] == CookingState::isPerfectlyCooked);
}

// The kind must have a bin, because the result of BinOf is used unchecked. PrepareBurger asks
// BinOf first for that reason.
bool IsInStock(ItemType kind) { return BinOf(kind)->GetCurrentItemAmount() > 0; }

}  // namespace

Task Planner::PickUp(const Base_InteractiveItem& itemOrBin) {
    // A tool that returns home is not chased while it is out of reach. If it lies at loft height
    // the task only climbs, and a later plan picks it up from there; anywhere else the task is to
    // wait.
    if (itemOrBin.Owner().Get<ReturnsHome>() && !body.CanReach(itemOrBin)) {
        const std::string tool = Name(itemOrBin.ItemType);
        if (!IsAtLoftHeight(itemOrBin.Owner().Position())) return Waiting("the lost " + tool + " to turn up");
        return {"look for the " + tool + " in the loft", [this] { skills.Climb(); }};
    }
    // The closure refers to the item itself and not to a copy, so the task has to run while the
    // item still exists.
    return {"pick up " + itemOrBin.Owner().Name, [&] { skills.PickUp(itemOrBin); }};
}

Task Planner::HandTo(const Base_InteractiveItem& place) {
    // The intent is worded when the task is made, so something must already be in the hand at that
    // point.
    return {fmt::format("take the {} to {}", Name(Held()->ItemType), place.Owner().Name),
            [&] { skills.HandTo(place); }};
}

Task Planner::Prepare(const FoodMenu& menu) {
    if (menu.ContainerType == ItemType::BurgerToServe) return PrepareBurger(menu);
    // A fries box is fetched only once there is a portion to put in it. Until then the work goes
    // through the basket, which is worth picking up if it is filled already or if there are frozen
    // fries to fill it with.
    if (menu.ContainerType != ItemType::FriesBox || IsTimeToBoxFries()) return Obtain(menu.ContainerType);
    const FriesBasket& basket = The<FriesBasket>();
    return basket.GetIsFilled() || IsInStock(ItemType::FrozenFries) ? PickUp(basket) : Restock(ItemType::FrozenFries);
}

Task Planner::PrepareBurger(const FoodMenu& menu) {
    const BurgerToServe* burger = BurgerOnBoard();
    if (!burger) return Obtain(ItemType::Packaging_Burger_Box);
    // One ingredient comes off per task. The burger is judged again after each, until what is left
    // can still become the one on the menu.
    if (!CanBecome(*burger, menu)) return {"take a wrong burger apart", [this] { skills.TakeLastIngredientOff(); }};
    const ItemType next = NextIngredient(*burger, menu);
    // None means that nothing is left to add, so the finished burger is taken from the board.
    if (next == ItemType::None) return PickUp(Board());
    if (BinOf(next)) return Obtain(next);
    // An ingredient without a bin comes from a bottle, found by its own item type.
    return PickUp(The<SauceBottle>([=](const SauceBottle& bottle) { return bottle.ItemType == next; }));
}

Task Planner::Obtain(ItemType kind) { return IsInStock(kind) ? PickUp(*BinOf(kind)) : Restock(kind); }

// The order keeps it from paying twice: a package within reach that still holds something comes
// first, then a delivery already under way, and only then a new purchase.
Task Planner::Restock(ItemType kind) {
    const auto* package = FindIf<DeliveryPackage>([&](const DeliveryPackage& each) {
        return each.ItemTypeInDeliveryPackage == kind && each.CurrentItemAmount > 0 && body.CanReach(each);
    });
    if (package) return PickUp(*package);
    if (IsDeliveryOnItsWay()) return Waiting("the delivery");
    return {"buy " + Name(kind), [=, this] { skills.Buy({ListAllShopItems::Load().Find(kind)}); }};
}

Task Planner::Holding(const Base_Grab& item) {
    if (Held<DeliveryPackage>()) return HoldingPackage();
    if (Held<FriesBasket>()) return HoldingBasket();
    if (Held<Broom>()) {
        const auto& spots = CleaningManager::instance->List_CurrentDirtySpotsSpawned;
        // Sweeping waits until the day may be ended. Before that, or with no spots left, the broom
        // goes back to its place.
        if (spots.empty() || !GameManager::instance->canGoHome) return HandTo(The<Broom_DropOff>());
        return {"sweep", [&] { skills.Sweep(*spots.front()); }};
    }
    const Tray tray = Tray::Look();
    const FoodMenu* served = tray.MissingIn(item.ItemType);
    const FoodMenu* burger = tray.MissingIn(ItemType::BurgerToServe);
    const bool hasRoom = tray.Wrong.empty();
    // While something wrong lies on the tray nothing is advanced. The held item is got rid of
    // instead, which leaves the hand free to clear the tray. Otherwise serving the item as a dish
    // of its own comes before using it in a burger.
    const Plan plan = !hasRoom ? Plan()
                      : served ? Advance(item, *served)
                      : burger ? AddToBurger(item, *burger)
                               : Plan();
    return plan ? *plan : GetRidOf(item);
}

// An empty plan means that the item is of no use just now, and Holding then gets rid of it.
Planner::Plan Planner::Advance(const Base_Grab& item, const FoodMenu& menu) {
    if (IsReadyAs(item, menu)) return Task{"serve " + Name(menu.FoodMenuType), [this] { skills.Serve(); }};
    // A burger that is not what this menu wants goes back to the board to be changed, provided the
    // board is free.
    if (item.ItemType == ItemType::BurgerToServe) return BurgerOnBoard() ? Plan() : HandTo(Board());
    if (!CanBecome(item, menu)) return {};
    if (item.ItemType == ItemType::FriesBox) {
        if (!IsTimeToBoxFries()) return {};
        return Task{"box the fries", [this] { body.Use(Warmer()); }};
    }
    const auto* cup = Held<Cup>();
    // Ice goes in before the drink. A cup without ice gets Ice on the first pass, and the first
    // needed ingredient on the next, once isFilledWithIceCubes is set.
    const ItemType filling = cup && !cup->isFilledWithIceCubes ? ItemType::Ice : menu.IngredientsNeeded.front();
    // A slot that something else was left in has to be cleared first, which takes an empty hand.
    const auto isInTheWay = [&](const Slot_DropOff& slot) {
        return slot.GetIsOccupied() && slot.OriginalListOfAcceptedItems == std::vector{item.ItemType};
    };
    if (FindIf<Slot_DropOff>(isInTheWay)) return {};
    // Only a cup and a cone are expected to get this far, so whatever is not a cup is filled as a
    // cone.
    return Task{"pour " + Name(filling), [=, this] { cup ? skills.Pour(filling) : skills.FillCone(filling); }};
}

Planner::Plan Planner::AddToBurger(const Base_Grab& item, const FoodMenu& menu) {
    const BurgerToServe* burger = BurgerOnBoard();
    // A burger can only be started with its box; any other ingredient is refused while the board
    // is empty.
    if (!burger) return item.ItemType == ItemType::Packaging_Burger_Box ? HandTo(Board()) : Plan();
    // Only the very next ingredient is accepted, and not if it is burnt. What is raw passes this
    // test and is grilled first; the next plan then sees it cooked and hands it to the board.
    if (!CanBecome(*burger, menu) || NextIngredient(*burger, menu) != item.ItemType || IsOvercooked(item)) return {};
    if (IsRaw(item)) return Task{"grill " + Name(item.ItemType), [this] { GrillOrMakeRoom(); }};
    // A bottle is used on the board and not handed over, since HandTo throws if the hand is still
    // full afterwards.
    if (Held<SauceBottle>()) return Task{"add " + Name(item.ItemType), [this] { body.Use(Board()); }};
    return HandTo(Board());
}

void Planner::GrillOrMakeRoom() {
    try {
        skills.Grill();
    } catch (const Fumble&) {
        // Something left on the plate is in the way, and clearing it takes an empty hand.
        tidied.clear();
        if (Held()) GetRidOf(*Held()).Do();
        // Thrown on so that the caller still counts a failed attempt, even though the hand has
        // been emptied.
        throw;
    }
}

// A full basket goes by its state: raw is fried, burnt is emptied, and good fries go to the warmer
// unless that is full. An empty one is filled only if the tray lacks fries, none are ready to box
// and there is stock.
Task Planner::HoldingBasket() {
    const FriesBasket& basket = *Held<FriesBasket>();
    if (basket.GetIsFilled()) {
        if (IsRaw(basket)) return {"fry", [this] { skills.Fry(); }};
        if (IsOvercooked(basket) || Warmer().isFilled) return {"empty the basket", [this] { skills.ThrowAway(); }};
        return {"keep the fries warm", [this] { body.Use(Warmer()); }};
    }
    if (Tray::Look().MissingIn(ItemType::FriesBox) && !IsTimeToBoxFries() && IsInStock(ItemType::FrozenFries)) {
        return {"fill the basket", [this] { body.Use(*BinOf(ItemType::FrozenFries)); }};
    }
    return HandTo(The<FriesBasket_DropOff_OutOfFryer>());
}

Task Planner::HoldingPackage() {
    const DeliveryPackage& package = *Held<DeliveryPackage>();
    if (package.isAnimatingRefill) return Waiting("the refill");
    if (package.CurrentItemAmount == 0) return {"bin an empty package", [this] { skills.ThrowAway(); }};
    // Room in the bin comes first, then a free shelf, and the delivery spot is the last resort.
    if (RoomIn(*BinOf(package.ItemTypeInDeliveryPackage)) > 0) {
        return {"unpack " + Name(package.ItemTypeInDeliveryPackage), [this] { skills.Unpack(); }};
    }
    if (HasFreeShelf()) {
        return {"shelve a package", [this] { skills.Shelve(); }};
    }
    return {"put a package aside", [this] { skills.PutDown(Place("DeliverySpawnPosition").Position()); }};
}

Task Planner::GetRidOf(const Base_Grab& item) {
    const std::string name = Name(item.ItemType);
    // Bottles and trash bags have a place of their own and are put back there. Of the rest, only
    // an unused item whose bin has room is returned; everything else is thrown away.
    if (Held<SauceBottle>() || item.ItemType == ItemType::TrashBag) {
        const Vec3 home = Place(Held<SauceBottle>() ? "Bottle_" + name : "TrashBagSpawn").Position();
        return {"put the " + name + " back", [=, this] { skills.PutDown(home); }};
    }
    const ContainerItem* bin = BinOf(item.ItemType);
    if (bin && IsUnused(item) && RoomIn(*bin) > 0) return HandTo(*bin);
    return {"throw the " + name + " away", [this] { skills.ThrowAway(); }};
}

}  // namespace autoplay
