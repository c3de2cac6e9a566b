#pragma once

#include <string>
#include <vector>

#include "game/kitchen/item_type.h"

namespace engine {
struct Sprite;
}

namespace game {

enum class FoodCategory { None, Main_Burgers, Drinks, Sides_Fries_Nuggets, IceCream };
EnumNames<FoodCategory> NamesOf(FoodCategory);

/// The numbers are saved: do not change them.
enum class FoodMenuType {
    None = 0,
    BasicBurger = 50,
    Hamburger = 100,
    Cheeseburger = 200,
    BaconBurger = 300,
    Fries = 1000,
    Cola = 2000,
    SparklingWater = 2100,
    IcedTea = 2200,
    Lemonade = 2400,
    IceCream_Vanilla = 3000,
    IceCream_Chocolate = 3100,
    IceCream_Strawberry = 3200,
    Nuggets = 4000,
};
EnumNames<FoodMenuType> NamesOf(FoodMenuType);

/// One thing that can be ordered.
struct FoodMenu {
    game::FoodCategory FoodCategory{};
    game::FoodMenuType FoodMenuType{};
    std::string ItemNameTranslation = "NONE";
    /// The kind of item that carries it on the tray.
    ItemType ContainerType{};
    /// A drink lists its kind first, an ice cream its flavour.
    std::vector<ItemType> IngredientsNeeded;
    float Price = 0;
    const Sprite* Icon = nullptr;
    /// What a drink's order rows show instead of Icon.
    const Sprite* IconMain_ForHUD = nullptr;

    std::string GetItemNameTranslation() const;
};

/// The pictures of one kind of item.
struct Ingredient {
    game::ItemType ItemType{};
    const Sprite* Icon = nullptr;
    /// The same as Icon for what cannot burn.
    const Sprite* Icon_SpriteBurnt = nullptr;
};

using FoodMenus = std::vector<const FoodMenu*>;

struct CustomerOrder {
    FoodMenus List_FoodItems;

    bool operator==(const CustomerOrder&) const = default;
};

/// The catalogue of assets/data/menus.json, read once.
const FoodMenus& AllMenus();
const std::vector<const Ingredient*>& AllIngredients();

/// The first of that type, or null.
const FoodMenu* FindMenu(FoodMenuType type, const FoodMenus& menus = AllMenus());

std::vector<FoodMenuType> TypesOf(const FoodMenus& menus);

/// A list of orders in assets/data/orders.json: "Day1", "Day2" or "Debug".
std::vector<CustomerOrder> LoadFixedOrders(std::string_view list);

}  // namespace game
