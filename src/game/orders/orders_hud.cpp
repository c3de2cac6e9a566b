/*
 * Fills, shows and clears the on-screen list of the current order, with one pooled row for each
 * menu. Rows are added when preparation starts and kept in List_CurrentSpawnedOrderEntriesHUD,
 * which the slide-in, the language refresh and the clearing all work on. Showing the canvas is a
 * separate step, refused while no order is pending, and it slides in only if the animation was
 * armed beforehand.
 */
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "game/frontend/options_manager.h"
#include "game/orders/order_entry.h"
#include "game/orders/orders_manager.h"

namespace game {
namespace {

constexpr float SlideSeconds = 0.4f;
constexpr float RowInterval = 0.15f;
constexpr float RowStart = -400;

}  // namespace

void OrdersManager::OnStart() {
    for (Object* object : List_ObjectsToDisable) SetActive(object, false);
    // Read before any slide, since SlideHUDIn moves the canvas and needs this resting place to
    // return to.
    hudPosition = Canvas_OrderListHUD->Owner().Require<RectTransform>().AnchoredPosition;
    SetOrdersListHUDisShowing(false);
    ClearOrdersList_And_HUD();
    OptionsManager::instance->Action_OnChangeLanguage.Add(*this, &OrdersManager::Event_OnChangeLanguage);
}

const Ingredient* OrdersManager::FindIngredient(ItemType kind) const {
    const auto found = std::ranges::find(List_Ingredients, kind, &Ingredient::ItemType);
    return found == List_Ingredients.end() ? nullptr : *found;
}

void OrdersManager::AddOrder_ToTopLeftHUD() {
    for (const FoodMenu* menu : CurrentOrder.List_FoodItems) {
        Object& object = OrderEntry::Spawn(OrderEntryForPlayerHUD::PoolTag, *OrdersList).Owner();
        auto& row = object.Require<OrderEntryForPlayerHUD>();
        row.Initialize_With_FoodMenuSO(*menu);
        // Rows come from a pool, so ingredients from an earlier use must go before new ones are
        // added.
        row.ClearListIngredientNeeded();
        for (const ItemType kind : menu->IngredientsNeeded) {
            if (const Ingredient* ingredient = FindIngredient(kind)) {
                row.AddIngredientNeeded_ToHUD(*ingredient, *menu);
            } else {
                log::Error(
                    "#ORDER#Can't find ingredient needed to add ingredient! Check the List Ingredients in Inspector!");
            }
        }
        List_CurrentSpawnedOrderEntriesHUD.push_back(object);
    }
}

void OrdersManager::SetOrdersListHUDisShowing(bool isShowing) {
    if (isShowing && !OrderIsPending) return;
    Canvas_OrderListHUD->SetEnabled(isShowing);
    if (!isShowing) Canvas_OrderListHUD->Owner().SetLocalScale(1);
    // The exchange uses up the flag: showing the list again does not replay the slide until the
    // flag is set anew.
    if (isShowing && std::exchange(canDoOrderListHUDAnimation, false)) SlideHUDIn();
}

void OrdersManager::SlideHUDIn() {
    auto& hud = Canvas_OrderListHUD->Owner().Require<RectTransform>();
    // Starts two widths to the left: at rest x 20 and width 300, the slide begins at -580.
    hud.AnchoredPosition = hudPosition - Vec2(2 * hud.Size().x, 0);
    tween::To(*this, hud, &RectTransform::AnchoredPosition, hudPosition, SlideSeconds);
    for (Object* row : List_CurrentSpawnedOrderEntriesHUD) row->Require<RectTransform>().AnchoredPosition.x = RowStart;
    // A second slide would otherwise leave two routines moving the same rows.
    rowAnimation.Stop();
    rowAnimation = Start(DoOrderListHUDShowAnimation());
}

Routine OrdersManager::DoOrderListHUDShowAnimation() {
    co_await Seconds{RowInterval};
    // The size is read anew after each wait, so clearing the list midway ends the loop. Rows start
    // at 0.15, 0.30 and 0.45 seconds, and as each slide lasts 0.4, neighbours overlap.
    for (std::size_t i = 0; i < List_CurrentSpawnedOrderEntriesHUD.size(); ++i) {
        auto& row = List_CurrentSpawnedOrderEntriesHUD[i]->Require<RectTransform>();
        tween::To(*this, row, &RectTransform::AnchoredPosition, {0, row.AnchoredPosition.y}, SlideSeconds);
        co_await Seconds{RowInterval};
    }
}

void OrdersManager::ClearOrdersList_And_HUD() {
    ReturnRows(OrderEntryForPlayerHUD::PoolTag, List_CurrentSpawnedOrderEntriesHUD);
    List_CurrentItemServed.clear();
}

void OrdersManager::Event_OnChangeLanguage() { RefreshMenuRows(List_CurrentSpawnedOrderEntriesHUD); }

void OrdersManager::Debug_ShowOrderListHUD() {
    OrderIsPending = canDoOrderListHUDAnimation = true;
    SetOrdersListHUDisShowing(true);
}

void OrdersManager::Debug_Order(const FoodMenu& menu) {
    CurrentOrder.List_FoodItems = {&menu};
    AddOrder_ToTopLeftHUD();
}

}  // namespace game
