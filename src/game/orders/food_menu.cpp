/*
 * Turns the menu, ingredient and order data into objects that the game shares by pointer. AllMenus
 * and AllIngredients each build a static Catalogue on their first call and return its pointers
 * from then on. LoadFixedOrders looks its menus up in that catalogue through FindMenu, so an order
 * holds pointers to the shared entries and not copies of them.
 */
#include "game/orders/food_menu.h"

#include "engine/text/localization.h"
#include "engine/ui/graphic.h"

namespace game {
namespace {

FoodMenu ReadMenu(const Data& data) {
    FoodMenu menu;
    menu.FoodMenuType = ReadEnum<FoodMenuType>(data["type"]);
    menu.FoodCategory = ReadEnum<FoodCategory>(data["category"]);
    menu.ItemNameTranslation = data["name"].AsString();
    menu.ContainerType = ReadEnum<ItemType>(data["container"]);
    menu.IngredientsNeeded = ReadEnums<ItemType>(data["ingredients"]);
    // The drink and ice cream checks of OrdersManager read the first ingredient without testing
    // for an empty list, so they depend on this rule.
    if (menu.IngredientsNeeded.empty()) data.Fail("a menu needs an ingredient");
    menu.Price = data["price"].AsFloat();
    const std::string icon = "icons/menu_" + Name(menu.FoodMenuType);
    menu.Icon = LoadSprite(icon);
    // Cola, for example, gets icons/menu_Cola and icons/menu_Cola_hud. Since the path comes from
    // the type's name, renaming a type means renaming its sprites too.
    menu.IconMain_ForHUD = menu.FoodCategory == FoodCategory::Drinks ? LoadSprite(icon + "_hud") : menu.Icon;
    return menu;
}

Ingredient ReadIngredient(const Data& data) {
    const auto kind = ReadEnum<ItemType>(data["type"]);
    const std::string icon = "icons/" + Name(kind);
    return {kind, LoadSprite(icon), LoadSprite(data.BoolOr("burns", false) ? icon + "_Burnt" : icon)};
}

/// The entries of one list of menus.json, and the pointers by which the game knows them.
template <class T>
struct Catalogue {
    Catalogue(std::string_view list, T (*read)(const Data&)) {
        for (const Data& entry : Data::Load("menus")[list].Items()) Entries.push_back(read(entry));
        // Needs its own loop after the first: push_back may move the entries to new storage, which
        // would leave pointers taken earlier dangling. For the same reason nothing may be added to
        // Entries afterwards.
        for (const T& entry : Entries) Pointers.push_back(&entry);
    }

    std::vector<T> Entries;
    std::vector<const T*> Pointers;
};

}  // namespace

// The argument only selects the overload; its value is not read.
EnumNames<FoodCategory> NamesOf(FoodCategory) {
    using enum FoodCategory;
    static constexpr EnumName<FoodCategory> names[] = {{None, "None"},
                                                       {Main_Burgers, "Main_Burgers"},
                                                       {Drinks, "Drinks"},
                                                       {Sides_Fries_Nuggets, "Sides_Fries_Nuggets"},
                                                       {IceCream, "IceCream"}};
    return names;
}

EnumNames<FoodMenuType> NamesOf(FoodMenuType) {
    using enum FoodMenuType;
    static constexpr EnumName<FoodMenuType> names[] = {
        {None, "None"},
        {BasicBurger, "BasicBurger"},
        {Hamburger, "Hamburger"},
        {Cheeseburger, "Cheeseburger"},
        {BaconBurger, "BaconBurger"},
        {Fries, "Fries"},
        {Cola, "Cola"},
        {SparklingWater, "SparklingWater"},
        {IcedTea, "IcedTea"},
        {Lemonade, "Lemonade"},
        {IceCream_Vanilla, "IceCream_Vanilla"},
        {IceCream_Chocolate, "IceCream_Chocolate"},
        {IceCream_Strawberry, "IceCream_Strawberry"},
        {Nuggets, "Nuggets"},
    };
    return names;
}

// Looks the text up on each call and keeps only the key, so refreshing a row is enough to pick up
// another translation.
std::string FoodMenu::GetItemNameTranslation() const { return Translate(ItemNameTranslation); }

const FoodMenus& AllMenus() {
    static const Catalogue menus("menus", ReadMenu);
    return menus.Pointers;
}

const std::vector<const Ingredient*>& AllIngredients() {
    static const Catalogue ingredients("ingredients", ReadIngredient);
    return ingredients.Pointers;
}

const FoodMenu* FindMenu(FoodMenuType type, const FoodMenus& menus) {
    const auto found = std::ranges::find(menus, type, &FoodMenu::FoodMenuType);
    return found == menus.end() ? nullptr : *found;
}

// Keeps the order and any duplicates of the menus, and expects no null among them.
std::vector<FoodMenuType> TypesOf(const FoodMenus& menus) {
    std::vector<FoodMenuType> types;
    for (const FoodMenu* menu : menus) types.push_back(menu->FoodMenuType);
    return types;
}

std::vector<CustomerOrder> LoadFixedOrders(std::string_view list) {
    std::vector<CustomerOrder> orders;
    for (const Data& entry : Data::Load("orders")[list].Items()) {
        // Refers into the last element of orders, so it is valid only until the next emplace_back,
        // which comes with the next entry.
        FoodMenus& menus = orders.emplace_back().List_FoodItems;
        for (const FoodMenuType type : ReadEnums<FoodMenuType>(entry)) {
            menus.push_back(FindMenu(type));
            // FindMenu gives null for a type that the catalogue lacks; such a pointer must not
            // stay in an order, as TypesOf and others follow it unchecked.
            if (!menus.back()) entry.Fail(Name(type) + " is not on the menu");
        }
        if (menus.empty()) entry.Fail("an order needs a menu");
    }
    return orders;
}

}  // namespace game
