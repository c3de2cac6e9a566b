/*
 * Decides which orders the customers of a day will place. InitializeOrdersListForTheDay takes the
 * first source that applies: debug orders, the fixed lists of the early days, a saved list, or a
 * newly generated one. Generation draws categories by weight and takes a menu for each from a
 * shuffled copy of the available menus. The saved position is then checked against the chosen
 * list.
 */
#include "engine/scene/random.h"
#include "game/core/debug_manager.h"
#include "game/core/global_variables.h"
#include "game/orders/orders_manager.h"

namespace game {
namespace {

constexpr float ShareOfSingleOrders = 0.33f;
/// Ends the draw for a catalogue that cannot supply enough categories.
constexpr int MostDrawsForAnOrder = 200;

// The sum of the weights must be above zero. Weights of 0.4, 0.1, 0.1 and 0.1 add up to 0.7 and
// become about 0.57, 0.14, 0.14 and 0.14.
OrdersManager::CategoryWeights Normalized(OrdersManager::CategoryWeights weights) {
    float sum = 0;
    for (const auto& entry : weights) sum += entry.second;
    for (auto& entry : weights) entry.second /= sum;
    return weights;
}

// On a shuffled list this amounts to a random menu of the category; on an order in progress it
// tells whether the category is already taken.
const FoodMenu* FirstOf(const FoodMenus& menus, FoodCategory category) {
    const auto found = std::ranges::find(menus, category, &FoodMenu::FoodCategory);
    return found == menus.end() ? nullptr : *found;
}

int GetSortPriority(const FoodMenu* menu) {
    switch (menu->FoodCategory) {
        case FoodCategory::Main_Burgers: return 0;
        case FoodCategory::Sides_Fries_Nuggets: return 1;
        case FoodCategory::Drinks: return 2;
        case FoodCategory::IceCream: return 3;
        default: return 4;
    }
}

}  // namespace

void OrdersManager::InitializeOrdersListForTheDay() {
    auto& orders = CurrentList_CustomerOrderForTheDay;
    const int day = GlobalVariablesManager::CurrentDayNumber;
    if (UsesDebugOrders()) {
        orders = DebugManager::instance->DebugList_CustomerOrdersForTheDay;
    } else if (day < 1) {
        log::Error("#ORDER#ERROR! GlobalVariablesManager.CurrentDayNumber is SET TO 0!");
    } else if (day < FirstRandomDay) {
        orders = day == 1 ? Day1_ListCustomerOrder : Day2_ListCustomerOrder;
    } else if (!SavedCurrentList_CustomerOrderForTheDay.empty()) {
        // Reusing the saved list keeps the saved index meaningful, which a fresh draw would not.
        orders = SavedCurrentList_CustomerOrderForTheDay;
    } else {
        orders = GenerateRandomCustomerOrdersListForTheDay();
    }

    // An index equal to the size is valid and means that no order is left. With 8 orders, 0 to 8
    // are accepted and 9 starts over.
    if (CurrentIndexOrders < 0 || CurrentIndexOrders > int(orders.size())) {
        log::Warning("The saved order {} is none of the day's {}: starting over", CurrentIndexOrders, orders.size());
        CurrentIndexOrders = IndexOrderToSave = 0;
    }
}

bool OrdersManager::UsesDebugOrders() {
    if (!DebugManager::IsOn(&DebugManager::UseDebug_ListCustomerOrdersForTheDay)) return false;
    const DebugManager& debug = *DebugManager::instance;
    if (!debug.UseDebugOrder_OnlyThisDay) {
        log::Debug("#ORDER#Debug : Using Debug Order on ALL days!");
    } else if (debug.OnlyDayDebugOrder == GlobalVariablesManager::CurrentDayNumber) {
        log::Debug("#ORDER#Debug : Using Debug Order only this day!");
    } else {
        log::Debug("#ORDER#Debug : NO DebugOrder on ths current day...");
        return false;
    }
    return true;
}

std::vector<CustomerOrder> OrdersManager::GenerateRandomCustomerOrdersListForTheDay() const {
    std::vector<CustomerOrder> orders(Random().Int(6, 8) + 1);
    for (CustomerOrder& order : orders) order.List_FoodItems = GenerateRandomCustomerOrder();
    return orders;
}

FoodMenus OrdersManager::GenerateRandomCustomerOrder() const {
    CategoryWeights weights = GetNormalizedCategoryWeights();
    const bool isSingle = Random().Float(0, 1) <= ShareOfSingleOrders;
    // A copy, because shuffling must not reorder the member list.
    FoodMenus pool = List_AllAvailable_Menus;
    Random().Shuffle(pool);

    if (isSingle) {
        for (auto& [category, weight] : weights) {
            if (category != FoodCategory::Main_Burgers) weight /= 2;
        }
        // Halving leaves a sum below 1, so the weights are normalized again. Otherwise a draw
        // above that sum would fall through to the first category, burgers, and favour it further.
        const FoodMenu* menu = FirstOf(pool, GetWeightedRandomCategory(Normalized(weights)));
        return menu ? FoodMenus{menu} : FoodMenus{};
    }

    FoodMenus order;
    const std::size_t wanted = Random().Int(2, 4);
    // Draws that hit a category already in the order, or one without a menu, are wasted, hence the
    // limit. With menus in only two categories and three wanted, the loop runs out and the order
    // keeps two.
    for (int draw = 0; draw < MostDrawsForAnOrder && order.size() < wanted; ++draw) {
        const FoodCategory category = GetWeightedRandomCategory(weights);
        const FoodMenu* menu = FirstOf(pool, category);
        if (menu && !FirstOf(order, category)) order.push_back(menu);
    }
    // Gives burger, side, drink, ice cream, whatever the order of the draws. Each category occurs
    // once, so there are no ties.
    std::ranges::sort(order, {}, GetSortPriority);
    return order;
}

OrdersManager::CategoryWeights OrdersManager::GetNormalizedCategoryWeights() const {
    return Normalized({{FoodCategory::Main_Burgers, BurgersProbability},
                       {FoodCategory::Sides_Fries_Nuggets, FriesProbability},
                       {FoodCategory::Drinks, DrinksProbability},
                       {FoodCategory::IceCream, IceCreamProbability}});
}

// Walks the running sum until it reaches the draw. With weights 0.4, 0.2, 0.2 and 0.2, a draw of
// 0.65 passes 0.4 and 0.6 and stops at 0.8, the third category. The list must not be empty.
FoodCategory OrdersManager::GetWeightedRandomCategory(const CategoryWeights& normalizedWeights) {
    const float draw = Random().Float(0, 1);
    float sum = 0;
    for (const auto& [category, weight] : normalizedWeights) {
        sum += weight;
        if (sum >= draw) return category;
    }
    // Reached when rounding leaves the sum slightly below 1 and the draw lies above it.
    return normalizedWeights.front().first;
}

// Takes its lists by value so that sorting leaves the caller's alone. Order is ignored but
// duplicates count: Cola and Fries equals Fries and Cola, while two Colas do not equal one.
bool OrdersManager::AreListsEqual(std::vector<FoodMenuType> a, std::vector<FoodMenuType> b) {
    std::ranges::sort(a);
    std::ranges::sort(b);
    return a == b;
}

void OrdersManager::Debug_GenerateRandomCustomersOrdersListForTheDay() {
    // Kept apart from the day's list, so trying the generator does not disturb the orders in play.
    Debug_ListRandomOrders = GenerateRandomCustomerOrdersListForTheDay();
}

}  // namespace game
