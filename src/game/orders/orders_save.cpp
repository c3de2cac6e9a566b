/*
 * Stores the day's orders as lists of menu types, together with the index of the next one, and
 * turns them back into orders on loading. Loading fills SavedCurrentList_CustomerOrderForTheDay
 * while saving reads CurrentList_CustomerOrderForTheDay, so a load alone does not change the
 * orders in play.
 */
#include "game/core/global_variables.h"
#include "game/core/saves.h"
#include "game/orders/orders_manager.h"

namespace game {
namespace {

using SavedOrders = std::vector<std::vector<FoodMenuType>>;

constexpr const char* IndexKey = "CurrentIndexOrders";
constexpr const char* ListKey = "List_FoodMenuTypes_From_ListCustomerOrder_ForTheDay";

/// Keeps only what lets the order be finished: menus that the register has a button for, one of each category.
CustomerOrder RebuildOrder(const std::vector<FoodMenuType>& types, const FoodMenus& catalogue) {
    FoodMenus menus;
    for (const FoodMenuType type : types) {
        const FoodMenu* menu = FindMenu(type, catalogue);
        if (!menu) continue;
        const FoodCategory category = menu->FoodCategory;
        // The first menu of a category wins: of two drinks, the second is dropped.
        if (category == FoodCategory::None || std::ranges::count(menus, category, &FoodMenu::FoodCategory) > 0) {
            log::Warning("Dropped {} from a saved order", Name(type));
        } else {
            menus.push_back(menu);
        }
    }
    return {menus};
}

}  // namespace

void OrdersManager::LoadOrdersData() {
    CurrentIndexOrders = Saves().Load(IndexKey, 0, [](int index) { return index >= 0; });
    List_FoodMenuTypes_From_ListCustomerOrder_ForTheDay = Saves().Load<SavedOrders>(ListKey);

    auto& orders = SavedCurrentList_CustomerOrderForTheDay;
    orders.clear();
    for (const auto& types : List_FoodMenuTypes_From_ListCustomerOrder_ForTheDay) {
        const CustomerOrder order = RebuildOrder(types, List_AllAvailable_Menus);
        if (order.List_FoodItems.empty()) {
            log::Warning("Dropped a saved order with no menu");
            // Keeps the index on the same order when one before it vanishes. With index 3 and
            // order 1 dropped, one order has been kept so far, 1 < 3, and the index becomes 2.
            if (int(orders.size()) < CurrentIndexOrders) --CurrentIndexOrders;
        } else {
            orders.push_back(order);
        }
    }
    IndexOrderToSave = CurrentIndexOrders;
}

void OrdersManager::SaveOrdersData() {
    Saves().Save(IndexKey, IndexOrderToSave);
    // Earlier days have fixed orders, so the index alone is enough to resume them.
    if (GlobalVariablesManager::CurrentDayNumber < FirstRandomDay) return;
    SavedOrders& saved = List_FoodMenuTypes_From_ListCustomerOrder_ForTheDay;
    saved.clear();
    for (const CustomerOrder& order : CurrentList_CustomerOrderForTheDay)
        saved.push_back(TypesOf(order.List_FoodItems));
    Saves().Save(ListKey, saved);
}

void OrdersManager::ResetOrdersData() {
    // The manager's own index and list stay as they are, and a later SaveOrdersData writes them
    // again.
    Saves().Save(IndexKey, 0);
    Saves().Save(ListKey, SavedOrders{});
}

}  // namespace game
