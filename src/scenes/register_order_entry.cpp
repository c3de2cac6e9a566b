/*
 * Lays out the order entry part of the register's screen: the customer's bubble on the left and,
 * in the space beside it, the menu with the ticket, the prompt for a new order and the mismatch
 * popup. The last three overlap, so each has a group of its own in CashRegisterManager, through
 * which it can be shown or hidden. The categories work the same way, with one panel each built in
 * advance at the same place, next to the tabs that stand for them.
 */
#include "game/orders/register_parts.h"
#include "scenes/register.h"

namespace scenes {
namespace {

/// Three columns: what the customer wants, the menu, and what has been entered.
constexpr float Gap = 12;
constexpr float BubbleWidth = 300;
constexpr float TicketWidth = 372;
constexpr float TabHeight = 116;
// On the screen's width of 1280 this starts at 300 + 24 = 324 and leaves 1280 - 324 - 12 = 944
// units.
constexpr Place BesideTheBubble = Fill(BubbleWidth + 2 * Gap, Gap, Gap, Gap);

void AddBubble(CashRegisterManager& till, Widget screen) {
    // The right inset is 1280 - 300 - 12 = 968, which leaves a column of 300. The 1280 is the
    // width AddRegisterScreen gives its canvas, so the two must change together.
    auto& column = AddGroup(screen, "CustomerBubble", Fill(Gap, Gap, 1280 - BubbleWidth - Gap, Gap));
    // The empty state is not handed to the manager. It lies under the order window at the same
    // size, and hiding the window is enough to reveal it.
    auto& empty = AddPanel(column, Fill(), palette::Biscuit);
    const Color faint = WithAlpha(palette::Ink, 0.6f);
    AddIcon(empty, At(anchor::Center, {0, 70}, {130, 130}), "ui/icon_person", faint);
    AddLabel(empty, At(anchor::Center, {0, -70}, {260, 120}), Term("CashRegister_NO_CUSTOMER"), 32, faint);

    auto& window = Named("CustomerOrderWindow", AddPanel(column, Fill(), palette::Mustard));
    till.CustomerBubble_Portrait = AddIcon(window, At(anchor::Bottom, {}, {190, 190}), {});
    // The band starts with no height and the layout below fits it to its rows. With the pivot at
    // the bottom it grows upwards from 208, clear of the portrait, which ends at 190.
    auto& speech = AddPanel(window, BottomBand(0, 208, 10), color::White);
    auto& rows = speech.Owner().Add<Layout>();
    rows.Padding = {8, 12};
    rows.StretchesChildren = rows.FitsContent = true;
    RectOf(speech).Pivot = anchor::Bottom;
    // The tail reaches from 176 to 210, 2 units into the speech panel, so no gap shows between
    // them.
    AddImage(window, At(anchor::Bottom, {-70, 176}, {56, 34}), "ui/bubble_tail");

    till.Parent_List_OrderCustomerBubble = speech.Owner();
    till.CustomerOrderWindow = window.Owner();
    till.CanvasGroup_CustomerBubble = column;
}

/// The picture and the name lie over the key rather than on it, so that they stay readable while it is dimmed.
Button_FoodCategory& AddTab(Widget row, FoodCategory category, const char* term, FoodMenuType pictured) {
    // Four tabs of 134 with gaps of 8 make 560, exactly the column's width of 944 - 372 - 12. A
    // fifth tab would need narrower ones.
    auto& cell = AddRect(row, "Tab", Sized(134, TabHeight));
    Object& key = Named(Name(category), AddBlankButton(cell, Fill(), palette::Teal)).Owner();
    key.Add<CanvasGroup>();
    auto& tab = key.Add<Button_FoodCategory>();
    tab.FoodCategory = category;
    // Covers the teal key in mustard while it is shown, which marks the chosen category.
    tab.ImageSelected = AddImage(key, Fill(), "ui/button", palette::Mustard).Owner();
    // The pictured menu must be one that FindMenu knows, as its result is used unchecked.
    AddIcon(cell, TopBand(68, 6), {}).Sprite = FindMenu(pictured)->Icon;
    AddLabel(cell, BottomBand(34, 9, 5), Term(term), 26).Wraps = false;
    return tab;
}

void AddMenuButton(Widget grid, const FoodMenu& menu) {
    // Two keys of 274 and the gap of 12 fill the same 560 units as the tabs.
    auto& key = Named(Name(menu.FoodMenuType), AddBlankButton(grid, Sized(274, 228), palette::Biscuit));
    auto& button = key.Owner().Add<Button_FoodMenu>();
    // Only the address is kept, so the menu entry must outlive the button.
    button.FoodMenuSO = &menu;
    button.Icon_FoodMenu = AddIcon(key, TopBand(152, 8), {});
    button.MenuNameText = AddLabel(key, BottomBand(60, 10, 10), Term(menu.ItemNameTranslation), 30);
}

// Builds the grid for one category below the tabs, in the order of AllMenus. A category without
// menus gives an empty panel, not a missing one.
CanvasGroup& AddMenuPanel(Widget parent, FoodCategory category) {
    auto& panel = AddGroup(parent, "Menus", Fill(0, TabHeight + Gap, 0, 0));
    auto& grid = AddGrid(panel, Fill(), 2, Gap, anchor::TopLeft);
    for (const FoodMenu* menu : AllMenus()) {
        if (menu->FoodCategory == category) AddMenuButton(grid, *menu);
    }
    return panel;
}

void AddMenu(CashRegisterManager& till, Widget page) {
    using enum FoodCategory;
    auto& column = AddRect(page, "Menu", Fill(0, 0, TicketWidth + Gap, 0));
    auto& tabs = AddRow(column, TopBand(TabHeight), 8);
    // Tab and panel of a category are tied only by the fields they are stored in, so a new
    // category needs a tab, a panel and a field for each.
    till.ButtonFoodCategory_Burgers = AddTab(tabs, Main_Burgers, "CashRegister_BURGERS", FoodMenuType::Hamburger);
    till.ButtonFoodCategory_Fries = AddTab(tabs, Sides_Fries_Nuggets, "CashRegister_SIDES", FoodMenuType::Fries);
    till.ButtonFoodCategory_Drinks = AddTab(tabs, Drinks, "CashRegister_DRINKS", FoodMenuType::Cola);
    till.ButtonFoodCategory_IceCream =
        AddTab(tabs, IceCream, "CashRegister_ICE_CREAM", FoodMenuType::IceCream_Strawberry);
    till.CanvasGroup_Category_Burgers = AddMenuPanel(column, Main_Burgers);
    till.CanvasGroup_Category_Fries = AddMenuPanel(column, Sides_Fries_Nuggets);
    till.CanvasGroup_Category_Drinks = AddMenuPanel(column, Drinks);
    till.CanvasGroup_Category_IceCream = AddMenuPanel(column, IceCream);
}

void AddTicket(CashRegisterManager& till, Widget page) {
    auto& column =
        AddRect(page, "Ticket", {anchor::BottomRight, anchor::TopRight, {-TicketWidth / 2, 0}, {TicketWidth, 0}});
    // The bottom inset of 108 + 12 keeps the paper above the clear and confirm buttons.
    auto& paper = AddPanel(column, Fill(0, 0, 0, RegisterButtonHeight + Gap), color::White);
    AddLabel(paper, TopBand(48, 4, 16), Term("CashRegister_ORDER"), 30, palette::Teal);
    // The inset of 84 at the bottom clears the total, whose card ends at 10 + 68 = 78.
    auto& rows = AddColumn(paper, Fill(10, 54, 10, 84), 5, anchor::Top);
    rows.StretchesChildren = true;
    till.Parent_List_OrderUI = rows.Owner();
    auto& total = AddCard(paper, BottomBand(68, 10, 10), palette::Ink);
    AddLabel(total, Fill(16, 2, 180, 2), Term("CashRegister_TOTAL"), 32, color::White, anchor::Left);
    // The card is 372 - 20 = 352 wide, so the caption ends at 352 - 180 = 172, just where the
    // amount begins.
    till.Total_OrderAmount_Text = AddLabel(total, Fill(172, 2, 16, 2), "", 44, palette::Mustard, anchor::Right);

    auto& clear = AddBlankButton(column, At(anchor::BottomLeft, {}, {120, RegisterButtonHeight}), palette::Tomato);
    AddIcon(clear, TopBand(48, 12), "ui/icon_trash");
    AddLabel(clear, BottomBand(34, 10, 6), Term("CashRegister_CLEAR"), 26, color::White).Wraps = false;
    Bind("ClearOrder", clear, till, &CashRegisterManager::OnClickButton_ClearOrder);
    // Next to the clear button's 120 units this takes 372 - 130 = 242, which leaves 10 between
    // them.
    auto& confirm = AddButton(column, At(anchor::BottomRight, {}, {TicketWidth - 130, RegisterButtonHeight}),
                              Term("CashRegister_CONFIRM"), palette::Lettuce, "ui/icon_check");
    Bind("ConfirmOrder", confirm, till, &CashRegisterManager::OnClickButton_ConfirmOrder).Shortcut = Key::Enter;
}

void AddPrompt(CashRegisterManager& till, Widget screen) {
    auto& page = AddGroup(screen, "NewOrderPrompt", BesideTheBubble);
    AddLabel(page, TopBand(160, 30, 50), Term("CashRegister_CUSTOMER_WANTS_TO_ORDER"), 60);
    auto& button = AddBlankButton(page, At(anchor::Center, {0, 10}, {560, 170}), palette::Lettuce);
    AddIcon(button, At(anchor::Left, {40, 3}, {80, 80}), "ui/icon_plus");
    AddLabel(button, Fill(130, 10, 30, 16), Term("CashRegister_NEW_ORDER"), 60, color::White);
    Bind("NewOrder", button, till, &CashRegisterManager::OnClickButton_NewOrder);
    till.CanvasGroup_CustomerWantsToOrder = page;
}

/// It covers the menu only, so that the two lists can be compared meanwhile.
void AddMismatchPopup(CashRegisterManager& till, Widget screen) {
    auto& popup = AddGroup(screen, "MismatchPopup", BesideTheBubble);
    // Draws nothing but catches clicks over the whole area, the ticket included, so neither list
    // can be changed under the popup while the ticket stays visible.
    AddImage(popup, Fill(), {}, color::Clear).RaycastTarget = true;
    auto& sheet = AddPanel(popup, Fill(0, 0, TicketWidth + Gap, 0), palette::Tomato);
    auto& mark = AddIcon(sheet, At(anchor::Top, {0, -80}, {190, 190}), "ui/circle");
    AddIcon(mark, Fill(42), "ui/icon_close", palette::Tomato);
    AddLabel(sheet, BottomBand(240, 50, 36), Term("CashRegister_ORDER_MISMATCH"), 50, color::White);
    till.CanvasGroup_PopupError_OrderMismatch = popup;
}

}  // namespace

void AddOrderEntryPages(CashRegisterManager& till, Widget screen) {
    AddBubble(till, screen);
    // The group has to be stored before AddMenu and AddTicket run, as both take it as their
    // parent. The prompt and the popup come later so that they lie over it.
    till.CanvasGroup_MainMenu = AddGroup(screen, "MainMenu", BesideTheBubble);
    AddMenu(till, *till.CanvasGroup_MainMenu);
    AddTicket(till, *till.CanvasGroup_MainMenu);
    AddPrompt(till, screen);
    AddMismatchPopup(till, screen);
}

}  // namespace scenes
