/*
 * Builds what the scene needs for customer orders and hands it to OrdersManager: the menus and
 * ingredients, two fixed order lists, the serve zone with its confetti, and the list in the HUD.
 * The four row builders are not called here but registered as pools under different tags. Each
 * puts an entry component on an empty object and stores its widgets in the component's fields,
 * with icons and texts left blank to be filled in later. The menu boards use no pool and get their
 * final contents at once.
 */
#include "engine/render/particles.h"
#include "game/core/money.h"
#include "game/orders/order_entry.h"
#include "game/orders/orders_manager.h"
#include "scenes/game_scene.h"
#include "scenes/hud.h"

namespace scenes {
namespace {

constexpr float HudWidth = 340;
constexpr float IngredientSize = 70;

void BuildTicketRow(Object& row) {
    SetPlace(row, Sized(350, 62));
    AddCard(row, Fill());
    auto& entry = row.Add<OrderEntry>();
    entry.IconItem = AddIcon(row, At(anchor::Left, {5, 0}, {54, 54}), {});
    // The name keeps 64 units free on the left for the icon, which ends at 5 + 54 = 59, and 100 on
    // the right for the price, which takes 10 + 88 = 98. Widen either of them and these insets
    // must follow.
    entry.OrderName = AddLabel(row, Fill(64, 1, 100, 1), "", 25, palette::Ink, anchor::Left);
    entry.Price = AddLabel(row, At(anchor::Right, {-10, 0}, {88, 50}), "", 26, palette::Ink, anchor::Right);
    entry.Price->Wraps = false;
}

// Uses the same component as the ticket row but leaves Price unset, so code that handles both
// kinds of OrderEntry must allow for a row without a price label.
void BuildBubbleRow(Object& row) {
    SetPlace(row, Sized(264, 88));
    auto& entry = row.Add<OrderEntry>();
    entry.IconItem = AddIcon(row, At(anchor::Left, {}, {84, 84}), {});
    entry.OrderName = AddLabel(row, Fill(88, 2, 0, 2), "", 28, palette::Ink, anchor::Left);
}

/// It grows longer when its ingredients need the room.
void BuildHudRow(Object& row) {
    constexpr float PlateRoom = 96;
    SetPlace(row, Sized(HudWidth, 110));
    AddHudCard(row, Fill());
    auto& entry = row.Add<OrderEntryForPlayerHUD>();
    entry.IconItem = AddIcon(AddCard(row, At(anchor::Left, {7, 0}, {84, 96}), palette::Mustard), Fill(2), {});
    entry.OrderName = AddLabel(row, Fill(PlateRoom + 3, 3, 10, IngredientSize + 2), "", 26, palette::Ink, anchor::Left);
    entry.OrderName->Wraps = false;

    Object& ingredients = AddRow(row, Fill(PlateRoom, 0, 0, 4), 0, anchor::BottomLeft).Owner();
    entry.Parent_ListIngredientNeeded = ingredients;
    // The width follows the number of children, so it is worked out again each frame: three
    // ingredients need 96 + 210 + 8 = 314 and stay at 340, while a fourth makes it 384. The
    // captured references must live as long as the row does.
    EachFrame(row, [&card = RectOf(row), &ingredients] {
        card.SizeDelta.x = std::max(HudWidth, PlateRoom + IngredientSize * float(ingredients.Children().size()) + 8);
    });
}

void BuildIngredientPicture(Object& cell) {
    SetPlace(cell, Sized(IngredientSize, IngredientSize));
    cell.Add<IngredientNeededEntryHUD>().IngredientIcon = AddIcon(cell, Fill(1), {});
}

void AddHud(OrdersManager& orders) {
    auto& screen = AddScreen("OrderHud", sort_order::Orders);
    // Four HUD rows of 110 with gaps of 3 come to 449, which just fits into the height of 452.
    auto& list = AddColumn(screen, At(anchor::TopLeft, {12, -12}, {HudWidth, 452}), 3, anchor::TopLeft);
    orders.OrdersList = list.Owner();
    orders.Canvas_OrderListHUD = list.Owner().Add<Canvas>();
}

void AddBoardEntry(Widget row, const FoodMenu& menu) {
    auto& cell = AddRect(row, "Entry", Sized(240, 380));
    // The outer call returns the inner icon, so the sprite goes to the picture and not to the
    // circle behind it.
    AddIcon(AddIcon(cell, TopBand(210), "ui/circle", palette::Teal), Fill(16), {}).Sprite = menu.Icon;
    AddLabel(cell, TopBand(96, 212, 4), Term(menu.ItemNameTranslation), 38, palette::Cream);
    AddLabel(cell, BottomBand(70), "$" + MoneyText(menu.Price), 58, palette::Mustard);
}

/// The boards share the menu out between them: drinks, then sides and ice cream, then burgers.
void AddMenuBoards(const Object& boards) {
    using enum FoodCategory;
    const std::vector<FoodCategory> shares[] = {{Drinks}, {Sides_Fries_Nuggets, IceCream}, {Main_Burgers}};
    std::size_t next = 0;
    for (const auto& board : boards.Children()) {
        // Boards take their shares in child order, and the remainder starts over, so a fourth
        // board would show drinks again. With fewer than three boards the last shares appear
        // nowhere.
        const auto& categories = shares[next++ % std::size(shares)];
        auto& row = AddRow(AddWorldCanvas(*board, 1000), Fill(), 4);
        for (const FoodMenu* menu : AllMenus()) {
            if (std::ranges::count(categories, menu->FoodCategory) > 0) AddBoardEntry(row, *menu);
        }
    }
}

}  // namespace

void AddOrders(const GameScene& scene) {
    auto& orders = scene.Manager<OrdersManager>();
    orders.List_AllAvailable_Menus = AllMenus();
    orders.List_Ingredients = AllIngredients();
    orders.Day1_ListCustomerOrder = LoadFixedOrders("Day1");
    orders.Day2_ListCustomerOrder = LoadFixedOrders("Day2");
    orders.ParentServeZone = scene.Restaurant.Find("ParentServeZone");
    Object& confetti = orders.ParentServeZone->AddChild("FX_CompleteOrder");
    confetti.SetLocalPosition(axis::Up * 0.06f);
    orders.FX_CompleteOrder = confetti.Add<ParticleEffect>("confetti");

    // Ticket and bubble rows share a component type but not a layout, so they need separate tags;
    // a row taken by the wrong tag would have the wrong widgets.
    scene.AddPool(OrderEntry::TouchScreenPool, BuildTicketRow, 5);
    scene.AddPool(OrderEntry::CustomerBubblePool, BuildBubbleRow, 3);
    scene.AddPool(OrderEntryForPlayerHUD::PoolTag, BuildHudRow, 3);
    scene.AddPool(IngredientNeededEntryHUD::PoolTag, BuildIngredientPicture, 9);
    AddHud(orders);
    AddMenuBoards(scene.Restaurant.Find("MenuBoards"));
}

}  // namespace scenes
