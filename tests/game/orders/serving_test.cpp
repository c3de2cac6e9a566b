/*
 * Checks how served food is judged, by building each item in the state wanted and handing it
 * straight to the orders, with no cooking or walking. The free functions take items from the pool
 * and set their fields; the fixture brings a customer with a paid order and reads the complaints
 * back from the pictures in the bubble. An order moves on only once it is paid and nothing wrong
 * is left among the items served.
 */
#include "counter_test.h"
#include "engine/audio/audio.h"
#include "game/core/pool_manager.h"
#include "game/customers/wrong_item_entry.h"
#include "game/kitchen/burger.h"
#include "game/kitchen/cooking.h"
#include "game/kitchen/fries_box.h"
#include "game/kitchen/ice_cream.h"
#include "game/kitchen/soda.h"

namespace game {
namespace {

using enum CookingState;
using Menu = FoodMenuType;
using Kind = ItemType;

template <class T>
T& Spawn(Kind kind) {
    return PoolManager::instance->SpawnFromPool(Name(kind))->Require<T>();
}

// The buns are perfect whatever the patty's state, so a complaint about cooking can only come from
// the patty.
Base_Grab& Burger(std::vector<Kind> toppings = {Kind::SauceKetchup}, CookingState patty = isPerfectlyCooked) {
    auto& burger = Spawn<BurgerToServe>(Kind::BurgerToServe);
    burger.CurrentPackageBurgerBox = Spawn<PackagingBoxBurger>(Kind::Packaging_Burger_Box);
    for (const Kind kind : {Kind::Buns, Kind::Beef_Patty}) {
        auto& cooked = Spawn<Base_Cooking>(kind);
        cooked.CurrentCookingState = kind == Kind::Buns ? isPerfectlyCooked : patty;
        burger.List_CurrentIngredientInBurger.push_back(cooked);
    }
    for (const Kind kind : toppings) burger.List_CurrentIngredientInBurger.push_back(Spawn<Base_Grab>(kind));
    return burger;
}

Base_Grab& Fries(CookingState state) {
    auto& box = Spawn<FriesBox>(Kind::FriesBox);
    box.isFilled = state != None;
    box.CurrentFries_CookingState = state;
    return box;
}

Base_Grab& Drink(Kind drink = Kind::Cola, bool hasIce = true) {
    auto& cup = Spawn<Cup>(Kind::Cup);
    cup.DrinkType = drink;
    cup.isFilledWithIceCubes = hasIce;
    return cup;
}

Base_Grab& Cone(Kind flavour, bool isFull = true) {
    auto& cone = Spawn<IceCream_Cone>(Kind::Ice_Cream_Cone);
    cone.StartFillingAnimation(flavour, MakeMaterial({}));
    // Fullness is set directly, after the flavour, so no test has to wait for the filling; a cone
    // that is not full is judged as missing its ice cream.
    cone.SetIsFull(isFull);
    return cone;
}

class Serving : public CounterTest {
protected:
    void AwaitFood(const Order& order) {
        Receive(order);
        Till().Debug_Payment(5);
        Till().Debug_EndTransaction();
    }

    static bool IsComplaining() { return Orders().CurrentCustomer->Canvas_CustomerMain->Enabled(); }

    /// The pictures in the customer's bubble, as "-Missing", "+Unexpected", "~Raw" or "Name_Burnt".
    static std::string Complaints() {
        std::string text;
        for (const Object* object : Orders().CurrentCustomer->List_WrongOrderDetailsGo) {
            const auto& entry = object->Require<OrderWrongItemCustomerEntry>();
            for (const Ingredient* each : AllIngredients()) {
                if (entry.Icon_Item->Sprite == each->Icon) {
                    // The raw mark is tested before the missing one, and a picture with neither is
                    // something unexpected.
                    text += entry.Icon_Grill->ActiveSelf() ? "~" : entry.Icon_MissingGo->ActiveSelf() ? "-" : "+";
                    text += Name(each->ItemType);
                } else if (entry.Icon_Item->Sprite == each->Icon_SpriteBurnt) {
                    text += Name(each->ItemType) + "_Burnt";
                }
            }
        }
        return text;
    }

    // Each item is taken off before the next is served, so it is judged alone. An accepted item
    // must bring the count of correct ones to 1, a refused one must leave it at 0.
    static void ExpectComplaints(std::initializer_list<std::pair<Base_Grab&, std::string>> cases) {
        for (const auto& [item, complaints] : cases) {
            Orders().AddItemServed(item);
            EXPECT_EQ(Complaints(), complaints);
            EXPECT_EQ(Orders().NumCorrectItemsInCurrentOrder, complaints.empty()) << complaints;
            Orders().RemoveItemServed(item);
        }
    }
};

// Lemonade without ice, where cola was ordered, gives -Cola-Ice and not +Lemonade, while a pickle
// in place of ketchup gives both the lack and the extra. A second helping of ketchup is accepted.
TEST_F(Serving, EachItemIsJudgedAgainstItsMenu) {
    AwaitFood({Menu::BasicBurger, Menu::Fries, Menu::Cola, Menu::IceCream_Vanilla});
    ExpectComplaints({
        {Burger(), ""},
        {Burger({Kind::SauceKetchup, Kind::SauceKetchup}), ""},
        {Burger({Kind::Pickle}), "-SauceKetchup+Pickle"},
        {Burger({Kind::SauceKetchup}, isUnCooked), "~Beef_Patty"},
        {Burger({Kind::SauceKetchup}, isOvercooked), "Beef_Patty_Burnt"},
        {Fries(isPerfectlyCooked), ""},
        {Fries(None), "-Fries"},
        {Fries(isBurning), "Fries_Burnt"},
        {Drink(), ""},
        {Drink(Kind::Lemonade, false), "-Cola-Ice"},
        {Cone(Kind::Ice_Cream_Vanilla), ""},
        {Cone(Kind::Ice_Cream_Chocolate), "-Ice_Cream_Vanilla"},
        {Cone(Kind::Ice_Cream_Vanilla, false), "-Ice_Cream_Vanilla"},
    });
}

TEST_F(Serving, WhatWasNotOrderedIsUnexpected) {
    AwaitFood({Menu::BasicBurger, Menu::Cola});
    ExpectComplaints({{Fries(isPerfectlyCooked), "+FriesBox"},
                      {Cone(Kind::Ice_Cream_Chocolate), "+Ice_Cream_Chocolate"},
                      {Spawn<Base_Grab>(Kind::Ice_Cream_Cone), "+Ice_Cream_Cone"}});

    Orders().AddItemServed(Burger());
    EXPECT_FALSE(IsComplaining());
    // The order holds one burger, so a second, though made the same, is unexpected and shown by
    // its box.
    Orders().AddItemServed(Burger());
    Advance(2);
    EXPECT_TRUE(IsComplaining());
    EXPECT_EQ(Complaints(), "+Packaging_Burger_Box");
    EXPECT_EQ(Orders().CurrentIndexOrders, 0);
}

TEST_F(Serving, ATrayIsTakenOnceTheLastWrongThingIsOff) {
    AwaitFood({Menu::BasicBurger, Menu::Cola});
    // Two wrong items, the lemonade and the empty fries box, go on before the two right ones. With
    // the lemonade off, the fries box still holds the index at 0; taking that off too lets it
    // reach 1.
    Base_Grab* const served[] = {&Drink(Kind::Lemonade), &Fries(None), &Burger(), &Drink()};
    for (Base_Grab* item : served) Orders().AddItemServed(*item);
    Advance(5);
    Orders().RemoveItemServed(*served[0]);
    EXPECT_FALSE(Orders().CurrentCustomer->Owner().Require<AudioSource>().IsPlaying());
    Advance(2);
    EXPECT_FALSE(IsComplaining());
    EXPECT_EQ(Orders().CurrentIndexOrders, 0);
    Orders().RemoveItemServed(*served[1]);
    Advance(2);
    EXPECT_EQ(Orders().CurrentIndexOrders, 1);
}

TEST_F(Serving, AnOrderCompletesOnceAndOnlyWhenPaid) {
    Receive({Menu::Cola});
    Orders().AddItemServed(Drink());
    Advance(2);
    EXPECT_EQ(Orders().CurrentIndexOrders, 0);

    Till().Debug_Payment(5);
    Till().Debug_EndTransaction();
    const float exp = Books().CurrentRestaurantExp;
    // The cola goes on, off and on again with no time passing, so a reward for each serving would
    // come twice; the exp must rise by exactly 100.
    Base_Grab& cola = Drink();
    Orders().AddItemServed(cola);
    Orders().RemoveItemServed(cola);
    Orders().AddItemServed(cola);
    Advance(0.4f);
    // At 0.4 s the money to save still differs from the current money; by 1.1 s the two must
    // agree.
    EXPECT_NE(Books().CurrentMoneyToSave, Books().CurrentMoney);
    Advance(0.7f);
    EXPECT_EQ(Books().CurrentRestaurantExp, exp + 100);
    EXPECT_EQ(Books().CurrentMoneyToSave, Books().CurrentMoney);
    EXPECT_EQ(Orders().IndexOrderToSave, 1);

    // The player has stayed at the register, and is still looking at it when the next customer orders.
    AwaitCustomer();
    Press("NewOrder");
}

}  // namespace
}  // namespace game
