/*
 * Pairs every ItemType value with its spelling as text, in one table handed out by an overload
 * that is chosen by the enum's type.
 */
#include "game/kitchen/item_type.h"

namespace game {

// The parameter has no name because its value is not read: its type alone selects this table among
// the overloads of NamesOf.
EnumNames<ItemType> NamesOf(ItemType) {
    // Static, so the rows outlive the call and the result may refer to them. The compiler does not
    // compare the rows with the enum, so a new enumerator needs its own row here. The spelling
    // follows the enumerator exactly, underscores included: Beef_Patty has one, BurgerToServe has
    // none.
    static constexpr EnumName<ItemType> Names[] = {
        {ItemType::None, "None"},
        {ItemType::Beef_Patty, "Beef_Patty"},
        {ItemType::Bacon, "Bacon"},
        {ItemType::Lettuce, "Lettuce"},
        {ItemType::Cheese, "Cheese"},
        {ItemType::Tomato, "Tomato"},
        {ItemType::Pickle, "Pickle"},
        {ItemType::Onion, "Onion"},
        {ItemType::Buns, "Buns"},
        {ItemType::SauceKetchup, "SauceKetchup"},
        {ItemType::SauceMayo, "SauceMayo"},
        {ItemType::SauceMustard, "SauceMustard"},
        {ItemType::SauceBarbecue, "SauceBarbecue"},
        {ItemType::Fries, "Fries"},
        {ItemType::Chicken_Nuggets, "Chicken_Nuggets"},
        {ItemType::Ice_Cream_Cone, "Ice_Cream_Cone"},
        {ItemType::Ice_Cream_Vanilla, "Ice_Cream_Vanilla"},
        {ItemType::Ice_Cream_Chocolate, "Ice_Cream_Chocolate"},
        {ItemType::Ice_Cream_Strawberry, "Ice_Cream_Strawberry"},
        {ItemType::Cola, "Cola"},
        {ItemType::Sparkling_Water, "Sparkling_Water"},
        {ItemType::Iced_Tea, "Iced_Tea"},
        {ItemType::Lemonade, "Lemonade"},
        {ItemType::Ice, "Ice"},
        {ItemType::Packaging_Burger_Box, "Packaging_Burger_Box"},
        {ItemType::TrashBag, "TrashBag"},
        {ItemType::BurgerToServe, "BurgerToServe"},
        {ItemType::Broom, "Broom"},
        {ItemType::FriesBox, "FriesBox"},
        {ItemType::FriesBasket, "FriesBasket"},
        {ItemType::FriesPackFrozen, "FriesPackFrozen"},
        {ItemType::Cup, "Cup"},
        {ItemType::DeliveryPackage, "DeliveryPackage"},
        {ItemType::FoodTray, "FoodTray"},
        {ItemType::FrozenFries, "FrozenFries"},
        {ItemType::FrozenChickenNuggets, "FrozenChickenNuggets"},
        {ItemType::ChickenNuggets_Box, "ChickenNuggets_Box"},
    };
    return Names;
}

}  // namespace game
