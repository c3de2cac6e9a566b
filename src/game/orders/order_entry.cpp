/*
 * Fills the pooled UI rows that show menus, shop packs and the ingredients of an order. A row is
 * spawned below its parent, then bound by an Initialize call that stores a pointer and writes the
 * texts; the matching Configure call can later rewrite them from that pointer. ReturnRows and
 * ClearListIngredientNeeded give rows back to their pools.
 */
#include "game/orders/order_entry.h"

#include "engine/ui/graphic.h"
#include "game/core/money.h"
#include "game/core/pool_manager.h"
#include "game/management/shop_item.h"
#include "game/orders/food_menu.h"

namespace game {
namespace {

Object& SpawnBelow(std::string_view pool, Object& parent) {
    const Ref<Object> row = PoolManager::instance->SpawnFromPool(pool);
    row->SetParent(&parent, false);
    // A reused row may still carry another scale, so it is reset each time.
    row->SetLocalScale(1);
    return *row;
}

bool IsFlavour(ItemType kind) {
    return kind == ItemType::Ice_Cream_Vanilla || kind == ItemType::Ice_Cream_Chocolate ||
           kind == ItemType::Ice_Cream_Strawberry;
}

}  // namespace

OrderEntry& OrderEntry::Spawn(std::string_view pool, Object& parent) {
    return SpawnBelow(pool, parent).Require<OrderEntry>();
}

void OrderEntry::Initialize_With_FoodMenuSO(const FoodMenu& menu) {
    // Only the address is kept, so the menu must outlive the row's use. The catalogue's entries
    // do.
    FoodMenuSO = &menu;
    ConfigureAndRefreshParameters_With_FoodMenuSO();
}

void OrderEntry::ConfigureAndRefreshParameters_With_FoodMenuSO() {
    const FoodMenu& menu = *FoodMenuSO;
    OrderName->Text = menu.GetItemNameTranslation();
    if (IconItem) IconItem->Sprite = menu.FoodCategory == FoodCategory::Drinks ? menu.IconMain_ForHUD : menu.Icon;
    if (Price) Price->Text = "$ " + MoneyText(menu.Price);
}

void OrderEntry::Initialize_With_ShopItemSO(const ShopItem& item) {
    ShopItemSO = &item;
    ConfigureAndRefreshParameters_With_ShopItemSO();
}

void OrderEntry::ConfigureAndRefreshParameters_With_ShopItemSO() {
    const ShopItem& item = *ShopItemSO;
    OrderName->Text = item.GetItemNameTranslation() + " x " + std::to_string(item.ItemAmount);
    if (Price) Price->Text = "$ " + MoneyText(item.PackPrice());
}

// Call this before filling a reused row again: AddIngredientNeeded_ToHUD only appends, and binding
// another menu does not remove the old ingredients.
void OrderEntryForPlayerHUD::ClearListIngredientNeeded() {
    for (auto* entry : Parent_ListIngredientNeeded->GetAllBelow<IngredientNeededEntryHUD>()) {
        PoolManager::instance->ReparentToPools(IngredientNeededEntryHUD::PoolTag, entry->Owner());
    }
}

void OrderEntryForPlayerHUD::AddIngredientNeeded_ToHUD(const Ingredient& ingredient, const FoodMenu& menu) {
    auto& entry =
        SpawnBelow(IngredientNeededEntryHUD::PoolTag, *Parent_ListIngredientNeeded).Require<IngredientNeededEntryHUD>();
    // A flavour is shown by its name alone.
    if (IsFlavour(ingredient.ItemType)) {
        entry.HideIcon();
    } else {
        entry.SetIcon(ingredient.Icon);
    }
    const float size = menu.FoodCategory == FoodCategory::Drinks ? 0.75f : 1;
    // Set for the full size as well, or an entry last used for a drink would stay at 0.75.
    entry.SetIconSize(size, size, size);
    entry.SetIngredientName(Name(ingredient.ItemType));
}

void IngredientNeededEntryHUD::SetIngredientName(std::string text) {
    if (IngredientName) IngredientName->Text = std::move(text);
}

void IngredientNeededEntryHUD::SetIcon(const Sprite* sprite) {
    IngredientIcon->Sprite = sprite;
    // Undoes an earlier HideIcon, since the same pooled entry may have shown a flavour before.
    IngredientIcon->SetEnabled(true);
}

void IngredientNeededEntryHUD::HideIcon() { IngredientIcon->SetEnabled(false); }

void IngredientNeededEntryHUD::SetIconSize(float x, float y, float z) {
    IngredientIcon->Owner().SetLocalScale({x, y, z});
}

void ReturnRows(std::string_view pool, std::vector<Ref<Object>>& rows) {
    // The exchange empties the caller's list before the first row goes back, while the temporary
    // keeps the references for the length of the loop.
    for (Object* row : std::exchange(rows, {})) PoolManager::instance->ReparentToPools(pool, *row);
}

void RefreshMenuRows(const std::vector<Ref<Object>>& rows) {
    // Each row must already be bound to a menu, because the call follows FoodMenuSO without a null
    // test.
    for (Object* row : rows) row->Require<OrderEntry>().ConfigureAndRefreshParameters_With_FoodMenuSO();
}

}  // namespace game
