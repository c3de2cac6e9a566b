#pragma once

#include "game/orders/food_menu.h"

namespace engine {
class Canvas;
class ParticleEffect;
}  // namespace engine

namespace game {

class Base_Grab;
class BurgerToServe;
class Cup;
class Customer;
class FriesBox;
class IceCream_Cone;

/// Decides which orders a day brings, and follows each from the counter until its tray is right.
class OrdersManager final : public Component {
public:
    /// In the order in which a draw walks them.
    using CategoryWeights = std::vector<std::pair<FoodCategory, float>>;

    static inline Ref<OrdersManager> instance;

    FoodMenus List_AllAvailable_Menus;
    std::vector<const Ingredient*> List_Ingredients;
    std::vector<CustomerOrder> Day1_ListCustomerOrder, Day2_ListCustomerOrder;
    float BurgersProbability = 0.25f, FriesProbability = 0.25f, DrinksProbability = 0.25f, IceCreamProbability = 0.25f;
    std::vector<Ref<Object>> List_ObjectsToDisable;
    Ref<Canvas> Canvas_OrderListHUD;
    Ref<Object> OrdersList;
    Ref<Object> ParentServeZone;
    Ref<ParticleEffect> FX_CompleteOrder;

    /// For the tutorial, on the first day only.
    Event<ItemType> Action_OnAddItemServed;
    Event<> Action_OnOrderFries;

    std::vector<CustomerOrder> CurrentList_CustomerOrderForTheDay;
    std::vector<CustomerOrder> SavedCurrentList_CustomerOrderForTheDay;
    std::vector<CustomerOrder> Debug_ListRandomOrders;
    std::vector<std::vector<FoodMenuType>> List_FoodMenuTypes_From_ListCustomerOrder_ForTheDay;
    /// The next order to hand out, which is also the number completed today.
    int CurrentIndexOrders = 0;
    int IndexOrderToSave = 0;

    Ref<Customer> CurrentCustomer;
    CustomerOrder CurrentOrder;
    int MaxItemsInCurrentOrder = 0;
    int NumCorrectItemsInCurrentOrder = 0;
    /// From the payment until the customer takes the tray.
    bool OrderIsPending = false;
    Ref<Object> CurrentFoodTray;
    std::vector<Ref<Base_Grab>> List_CurrentItemServed;
    std::vector<Ref<Object>> List_CurrentSpawnedOrderEntriesHUD;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    /// Once a day, after the save has been loaded.
    void InitializeOrdersListForTheDay();
    int GetCurrentList_CustomerOrderForTheDay_Count() const { return int(CurrentList_CustomerOrderForTheDay.size()); }
    int GetCurrentIndexOrder() const { return CurrentIndexOrders; }
    void LoadOrdersData();
    void SaveOrdersData();
    /// Changes the save only.
    static void ResetOrdersData();

    std::vector<CustomerOrder> GenerateRandomCustomerOrdersListForTheDay() const;
    FoodMenus GenerateRandomCustomerOrder() const;
    CategoryWeights GetNormalizedCategoryWeights() const;
    static FoodCategory GetWeightedRandomCategory(const CategoryWeights& normalizedWeights);
    /// Whether they hold the same menus as often, in whatever order.
    static bool AreListsEqual(std::vector<FoodMenuType> a, std::vector<FoodMenuType> b);

    void CustomerNextOrder(Customer& customer);
    const FoodMenus& GetCurrentCustomerOrder() const { return CurrentOrder.List_FoodItems; }
    void StartPreparingOrder();
    void AddItemServed(Base_Grab& item);
    void RemoveItemServed(Base_Grab& item);

    void AddOrder_ToTopLeftHUD();
    /// Shows it only while an order is pending.
    void SetOrdersListHUDisShowing(bool isShowing);
    void SetCanDo_OrdersListHUD_Animation_ToTRUE() { canDoOrderListHUDAnimation = true; }
    /// Also forgets what has been served.
    void ClearOrdersList_And_HUD();
    void Event_OnChangeLanguage();

    void Debug_GenerateRandomCustomersOrdersListForTheDay();
    void Debug_ShowOrderListHUD();
    void Debug_Order(const FoodMenu& menu);
    void Debug_CompleteOrder();

private:
    /// The days before it have fixed orders.
    static constexpr int FirstRandomDay = 3;

    static bool UsesDebugOrders();
    const Ingredient* FindIngredient(ItemType kind) const;
    void SlideHUDIn();
    Routine DoOrderListHUDShowAnimation();

    void UpdateCurrentItemsServed();
    /// Counts what is right and fills the customer's bubble with the rest, without showing it.
    void JudgeItemsServed();
    bool IsTrayRight() const;
    bool CheckIfItemIsCorrect(Base_Grab& item, const FoodMenu* menu);
    /// `menu` is null when the order has no place for the item.
    bool CheckIfBurgerToServedIsCorrect(const BurgerToServe& burger, const FoodMenu* menu);
    bool CheckIfFriesIsCorrect(const FriesBox& box, const FoodMenu* menu);
    bool CheckIfDrinkIsCorrect(const Cup& cup, const FoodMenu* menu);
    bool CheckIfIceCreamIsCorrect(const IceCream_Cone& cone, const FoodMenu* menu);
    void CheckIfCurrentOrderIsCompletedAndCorrect();
    /// Tells the customer's bubble what is wrong. Always false.
    bool Reject(ItemType kind, bool isMissing, CookingState state = CookingState::None);
    bool IsAwaitingFood() const { return OrderIsPending && !isCompleting; }
    Routine CompleteOrder();

    bool canDoOrderListHUDAnimation = false;
    bool isCompleting = false;
    Vec2 hudPosition{};
    RoutineHandle rowAnimation;
};

}  // namespace game
