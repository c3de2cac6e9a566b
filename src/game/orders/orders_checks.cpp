/*
 * Compares a served item with the menu it should fulfil and notes each mistake on the current
 * customer. CheckIfItemIsCorrect picks the check by item type, and the checks report through
 * Reject. A null menu means that nothing ordered corresponds to the item, so the item itself is
 * reported as unexpected.
 */
#include "game/customers/customer.h"
#include "game/kitchen/burger.h"
#include "game/kitchen/cooking.h"
#include "game/kitchen/fries_box.h"
#include "game/kitchen/ice_cream.h"
#include "game/kitchen/soda.h"
#include "game/orders/orders_manager.h"

namespace game {
namespace {

constexpr bool Missing = true;
constexpr bool Unexpected = false;

bool IsBadlyCooked(CookingState state) {
    // None passes as well, so an item without a cooking state is not faulted for it.
    return state != CookingState::None && state != CookingState::isPerfectlyCooked;
}

bool Holds(const std::vector<ItemType>& kinds, ItemType kind) { return std::ranges::count(kinds, kind) > 0; }

}  // namespace

// Returns false in every case, so that a check can note a mistake and clear its result in one
// expression. A kind without an Ingredient still makes the item wrong, but adds no detail.
// CurrentCustomer must be set whenever there is a detail to add.
bool OrdersManager::Reject(ItemType kind, bool isMissing, CookingState state) {
    const Ingredient* ingredient = FindIngredient(kind);
    if (ingredient) CurrentCustomer->AddWrongItemInOrderDetails(*ingredient, isMissing, state);
    return false;
}

bool OrdersManager::CheckIfItemIsCorrect(Base_Grab& item, const FoodMenu* menu) {
    const Object& object = item.Owner();
    switch (item.ItemType) {
        case ItemType::BurgerToServe: return CheckIfBurgerToServedIsCorrect(object.Require<BurgerToServe>(), menu);
        case ItemType::FriesBox: return CheckIfFriesIsCorrect(object.Require<FriesBox>(), menu);
        case ItemType::Cup: return CheckIfDrinkIsCorrect(object.Require<Cup>(), menu);
        case ItemType::Ice_Cream_Cone: return CheckIfIceCreamIsCorrect(object.Require<IceCream_Cone>(), menu);
        default: return false;
    }
}

// Collects all mistakes instead of stopping at the first. If the menu wants bread, meat and cheese
// and the burger has bread, burnt meat and salad, the meat is reported with its state, the cheese
// as missing and the salad as unexpected. Kinds are compared by presence, not by number.
bool OrdersManager::CheckIfBurgerToServedIsCorrect(const BurgerToServe& burger, const FoodMenu* menu) {
    if (!menu) return Reject(ItemType::Packaging_Burger_Box, Unexpected);
    bool isCorrect = true;
    std::vector<ItemType> kinds;
    for (const Base_Grab* ingredient : burger.List_CurrentIngredientInBurger) {
        // Badly cooked ingredients are listed too, or the next loop would report them a second
        // time as absent.
        kinds.push_back(ingredient->ItemType);
        const auto* cooked = dynamic_cast<const Base_Cooking*>(ingredient);
        if (cooked && IsBadlyCooked(cooked->CurrentCookingState)) {
            isCorrect = Reject(cooked->ItemType, Missing, cooked->CurrentCookingState);
        }
    }
    for (const ItemType kind : menu->IngredientsNeeded) {
        if (!Holds(kinds, kind)) isCorrect = Reject(kind, Missing);
    }
    for (const ItemType kind : kinds) {
        if (!Holds(menu->IngredientsNeeded, kind)) isCorrect = Reject(kind, Unexpected);
    }
    return isCorrect;
}

bool OrdersManager::CheckIfFriesIsCorrect(const FriesBox& box, const FoodMenu* menu) {
    if (!menu) return Reject(ItemType::FriesBox, Unexpected);
    // Returns before the cooking state is looked at, so an empty box yields a single complaint.
    if (!box.isFilled) return Reject(ItemType::Fries, Missing);
    const CookingState state = box.CurrentFries_CookingState;
    return IsBadlyCooked(state) ? Reject(ItemType::Fries, Unexpected, state) : true;
}

bool OrdersManager::CheckIfDrinkIsCorrect(const Cup& cup, const FoodMenu* menu) {
    if (!menu) return Reject(ItemType::Cup, Unexpected);
    bool isCorrect = true;
    const ItemType drink = menu->IngredientsNeeded.front();
    if (cup.DrinkType != drink) isCorrect = Reject(drink, Missing);
    // Ice is required for every drink, whether or not the menu lists it. A wrong drink without ice
    // gives two complaints.
    if (!cup.isFilledWithIceCubes) isCorrect = Reject(ItemType::Ice, Missing);
    return isCorrect;
}

bool OrdersManager::CheckIfIceCreamIsCorrect(const IceCream_Cone& cone, const FoodMenu* menu) {
    const ItemType flavour = cone.GetIceCreamFlavorType();
    if (!menu) return Reject(flavour == ItemType::None ? ItemType::Ice_Cream_Cone : flavour, Unexpected);
    const ItemType wanted = menu->IngredientsNeeded.front();
    // A wrong flavour and a cone that is not full lead to the same complaint: the wanted flavour
    // is missing.
    return flavour == wanted && cone.GetIsFull() ? true : Reject(wanted, Missing);
}

}  // namespace game
