#pragma once

#include "game/core/enum_names.h"

namespace game {

/// What a thing is. The names are pool tags and save keys and the numbers are saved: change neither.
/// The 1000s are burger ingredients, the 2000s sauces, sides, ice cream and drinks, the 3000s are not eaten.
enum class ItemType {
    None = 0,
    Beef_Patty = 1010,
    Bacon = 1030,
    Lettuce = 1040,
    Cheese = 1050,
    Tomato = 1060,
    Pickle = 1070,
    Onion = 1080,
    Buns = 1090,
    SauceKetchup = 2010,
    SauceMayo = 2020,
    SauceMustard = 2022,
    SauceBarbecue = 2024,
    Fries = 2040,
    Chicken_Nuggets = 2045,
    Ice_Cream_Cone = 2050,
    Ice_Cream_Vanilla = 2052,
    Ice_Cream_Chocolate = 2054,
    Ice_Cream_Strawberry = 2056,
    Cola = 2060,
    Sparkling_Water = 2070,
    Iced_Tea = 2080,
    Lemonade = 2090,
    Ice = 2100,
    Packaging_Burger_Box = 3010,
    TrashBag = 3020,
    BurgerToServe = 3030,
    Broom = 3040,
    FriesBox = 3050,
    FriesBasket = 3060,
    FriesPackFrozen = 3070,
    Cup = 3080,
    DeliveryPackage = 3090,
    FoodTray = 3100,
    FrozenFries = 3110,
    FrozenChickenNuggets = 3120,
    ChickenNuggets_Box = 3130,
};
EnumNames<ItemType> NamesOf(ItemType);

enum class CookingState { None, isUnCooked, isPerfectlyCooked, isOvercooked, isBurning };
enum class FriesBasket_FillType { None, Filled_With_Fries, Filled_With_ChickenNuggets };
enum class PackagingBoxBurger_OpeningState { Closed, HalfOpen, FullyOpen };

}  // namespace game
