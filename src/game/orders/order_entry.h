#pragma once

#include "game/core/prelude.h"

namespace engine {
class Image;
class Label;
struct Sprite;
}  // namespace engine

namespace game {

struct FoodMenu;
struct Ingredient;
struct ShopItem;

/// A row with the name, picture and price of a menu, or of a pack in the shop's cart.
class OrderEntry : public Component {
public:
    static constexpr const char* TouchScreenPool = "Order Entry Touch Screen";
    static constexpr const char* CustomerBubblePool = "Order Entry Customer Bubble";

    Ref<Label> OrderName;
    /// These two are optional.
    Ref<Label> Price;
    Ref<Image> IconItem;
    const FoodMenu* FoodMenuSO = nullptr;
    const ShopItem* ShopItemSO = nullptr;

    /// A row of that pool as the last child of `parent`, not yet bound.
    static OrderEntry& Spawn(std::string_view pool, Object& parent);

    void Initialize_With_FoodMenuSO(const FoodMenu& menu);
    void ConfigureAndRefreshParameters_With_FoodMenuSO();
    /// Leaves the picture alone.
    void Initialize_With_ShopItemSO(const ShopItem& item);
    void ConfigureAndRefreshParameters_With_ShopItemSO();
};

/// A row of the order HUD, with what goes into the menu.
class OrderEntryForPlayerHUD final : public OrderEntry {
public:
    static constexpr const char* PoolTag = "Order Entry Player HUD";

    Ref<Object> Parent_ListIngredientNeeded;
    /// An optional stand-in for laying the row out, hidden in play.
    Ref<Object> TestEntry;

    void OnStart() override { SetActive(TestEntry, false); }
    void ClearListIngredientNeeded();
    void AddIngredientNeeded_ToHUD(const Ingredient& ingredient, const FoodMenu& menu);
};

class IngredientNeededEntryHUD final : public Component {
public:
    static constexpr const char* PoolTag = "Ingredient Needed Order";

    Ref<Image> IngredientIcon;
    /// Optional.
    Ref<Label> IngredientName;

    void SetIngredientName(std::string text);
    void SetIcon(const Sprite* sprite);
    void HideIcon();
    void SetIconSize(float x, float y, float z);
};

/// Hands the rows back to their pool and empties the list.
void ReturnRows(std::string_view pool, std::vector<Ref<Object>>& rows);
/// Translates the rows of menus again.
void RefreshMenuRows(const std::vector<Ref<Object>>& rows);

}  // namespace game
