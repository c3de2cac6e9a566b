/*
 * Answers the questions a player would settle by looking: what is in stock, where there is room,
 * and how the served items compare with the order. Nothing is cached, so each answer reflects the
 * scene at the time of the call. Judging food rests on StateOf, from which raw, overcooked and
 * done are derived. CanBecome asks whether an item is still usable for a menu, IsReadyAs adds that
 * it is complete, and Tray::Look uses the latter to sort the tray.
 */
#include "autoplay/world.h"

#include "game/core/player_data_manager.h"
#include "game/kitchen/burger.h"
#include "game/kitchen/container_item.h"
#include "game/kitchen/cooking.h"
#include "game/kitchen/fries_box.h"
#include "game/kitchen/ice_cream.h"
#include "game/kitchen/soda.h"
#include "game/management/delivery.h"
#include "game/management/delivery_package.h"
#include "game/orders/orders_manager.h"

namespace autoplay {
namespace {

// Food reports its own state and a filled fries box that of its fries. Anything else, an empty box
// included, is None.
CookingState StateOf(const Base_Grab& item) {
    if (auto* food = dynamic_cast<const Base_Cooking*>(&item)) return food->CurrentCookingState;
    auto* box = dynamic_cast<const FriesBox*>(&item);
    return box && box->isFilled ? box->CurrentFries_CookingState : CookingState::None;
}

bool IsDoneRight(const Base_Grab& item) { return !IsRaw(item) && !IsOvercooked(item); }

}  // namespace

Object& Place(std::string_view path) {
    // A wrong path throws here and names itself, so callers can use the reference without a test.
    Object* found = scene::TryFind(path);
    if (!found) throw std::logic_error(fmt::format("The scene has nothing named {}", path));
    return *found;
}

ContainerItem* BinOf(ItemType kind) {
    for (ContainerItem* bin : PlayerDataManager::instance->List_AllContainerItems) {
        if (bin->ItemTypeInContainer == kind) return bin;
    }
    return nullptr;
}

int RoomIn(const ContainerItem& bin) { return bin.MaxItemAmount - bin.GetCurrentItemAmount(); }

// The kind must have a bin, since the result of BinOf is used untested. A bin with 12 units and
// active packages with 20 and 5 give 37.
int StockOf(ItemType kind) {
    int units = BinOf(kind)->GetCurrentItemAmount();
    for (const DeliveryPackage* package : scene::FindAll<DeliveryPackage>(Inactive::Skip)) {
        if (package->ItemTypeInDeliveryPackage == kind) units += package->CurrentItemAmount;
    }
    return units;
}

bool HasFreeShelf() {
    return FindIf<Shelf_DropOff>([](const Shelf_DropOff& place) { return !place.GetIsOccupied(); });
}

// False for an empty list too, because all_of holds when there are no entries.
bool IsDeliveryOnItsWay() {
    return !std::ranges::all_of(DeliveryManager::instance->List_CurrentDeliveryEntries,
                                [](const DeliveryEntry* entry) { return entry->GetHasArrived(); });
}

Tray Tray::Look() {
    const OrdersManager& orders = *OrdersManager::instance;
    // Without a pending order both lists are empty, so an empty Missing alone does not prove that
    // an order is complete.
    if (!orders.OrderIsPending) return {};
    Tray tray{.Missing = orders.GetCurrentCustomerOrder()};
    for (Base_Grab* item : orders.List_CurrentItemServed) {
        const FoodMenu* menu = tray.MissingIn(item->ItemType);
        if (menu && IsReadyAs(*item, *menu)) {
            // Removes one entry per item, so repeats are matched one to one. If the order has the
            // same burger twice and the tray holds three good ones, the third finds no entry and
            // lands in Wrong.
            tray.Missing.erase(std::ranges::find(tray.Missing, menu));
        } else {
            tray.Wrong.push_back(item);
        }
    }
    return tray;
}

const FoodMenu* Tray::MissingIn(ItemType container) const {
    const auto found = std::ranges::find(Missing, container, &FoodMenu::ContainerType);
    return found == Missing.end() ? nullptr : *found;
}

bool IsRaw(const Base_Grab& item) { return StateOf(item) == CookingState::isUnCooked; }

// Relies on the order of the CookingState values: whatever comes after isPerfectlyCooked counts as
// overcooked.
bool IsOvercooked(const Base_Grab& item) { return StateOf(item) > CookingState::isPerfectlyCooked; }

// A burger fails through a single layer that is unwanted, raw or overcooked, while one with no
// layers passes. Cups and cones pass until they hold the wrong drink or flavour.
bool CanBecome(const Base_Grab& item, const FoodMenu& menu) {
    const auto isWanted = [&](ItemType kind) { return std::ranges::count(menu.IngredientsNeeded, kind) > 0; };
    if (auto* burger = dynamic_cast<const BurgerToServe*>(&item)) {
        return std::ranges::all_of(burger->List_CurrentIngredientInBurger, [&](const Base_Grab* layer) {
            return isWanted(layer->ItemType) && IsDoneRight(*layer);
        });
    }
    if (auto* cup = dynamic_cast<const Cup*>(&item)) return !cup->isFilled_Liquid || isWanted(cup->DrinkType);
    if (auto* cone = dynamic_cast<const IceCream_Cone*>(&item)) {
        return !cone->isFull || isWanted(cone->GetIceCreamFlavorType());
    }
    return IsDoneRight(item);
}

bool IsReadyAs(const Base_Grab& item, const FoodMenu& menu) {
    if (item.ItemType != menu.ContainerType || !CanBecome(item, menu)) return false;
    if (auto* burger = dynamic_cast<const BurgerToServe*>(&item))
        return NextIngredient(*burger, menu) == ItemType::None;
    // CanBecome lets an empty cup through, so both the drink and the ice are required here. For
    // the same reason the last line rejects cones and boxes that are still empty.
    if (auto* cup = dynamic_cast<const Cup*>(&item)) return cup->isFilled_Liquid && cup->isFilledWithIceCubes;
    return !IsUnused(item);
}

// The menu's list sets the order of building. For Buns, Beef_Patty, Bacon and a burger holding
// Buns and Bacon, the answer is Beef_Patty.
ItemType NextIngredient(const BurgerToServe& burger, const FoodMenu& menu) {
    for (const ItemType kind : menu.IngredientsNeeded) {
        const auto isIt = [kind](const Base_Grab* layer) { return layer->ItemType == kind; };
        if (std::ranges::none_of(burger.List_CurrentIngredientInBurger, isIt)) return kind;
    }
    return ItemType::None;
}

bool IsUnused(const Base_Grab& item) {
    // Either ice or drink alone is enough to make a cup used.
    if (auto* cup = dynamic_cast<const Cup*>(&item)) return !cup->isFilled_Liquid && !cup->isFilledWithIceCubes;
    if (auto* cone = dynamic_cast<const IceCream_Cone*>(&item)) return !cone->isFull;
    if (auto* box = dynamic_cast<const FriesBox*>(&item)) return !box->isFilled;
    return StateOf(item) <= CookingState::isUnCooked;
}

}  // namespace autoplay
