/*
 * Builds the register's own screen, a canvas in the world that is 1280 units wide, with a
 * background, a header strip and the pages for order entry, cash or card payment, the drawer and
 * waiting for food. The pages lie on top of one another in the area below the header, and nothing
 * here hides any of them. Each builder stores its page's group in CashRegisterManager, along with
 * the labels whose text changes, and showing the right page is left to the manager.
 */
#include "scenes/register.h"

namespace scenes {
namespace {

/// The heads-up display and the way out lie over this strip, so nothing is put on it.
constexpr float HeaderHeight = 100;
constexpr Place Page = Fill(0, HeaderHeight, 0, 0);

void AddPaymentPage(CashRegisterManager& till, Widget screen) {
    auto& page = AddGroup(screen, "PaymentPage", Page);
    AddIcon(page, At(anchor::Center, {-150, 90}, {240, 240}), "ui/icon_cash", palette::Lettuce);
    AddIcon(page, At(anchor::Center, {150, 90}, {240, 240}), "ui/icon_card", palette::Teal);
    AddLabel(page, BottomBand(170, 80, 60), Term("CashRegister_TAKE_PAYMENT"), 110);
    till.CanvasGroup_PaymentMenu = page;
}

/// Returns the label of the amount.
Label& AddAmountLine(Widget parent, const Place& place, const char* term, float size, Color tint) {
    // The term serves as the object's name as well as its caption.
    auto& line = AddRect(parent, term, place);
    // The amount's room grows with its font size: 72 gives about 238 units and 124 about 409. The
    // caption, at 0.8 of the size, ends 12 units before it and does not wrap, so a long
    // translation needs a wider line.
    const float amountWidth = 3.3f * size;
    AddLabel(line, Fill(0, 0, amountWidth + 12, 0), Term(term), size * 0.8f, tint, anchor::Left).Wraps = false;
    return AddLabel(line, At(anchor::Right, {}, {amountWidth, 1.5f * size}), "", size, tint, anchor::Right);
}

/// Read from over the open drawer, where the screen is less than half its usual size.
void AddDrawerPage(CashRegisterManager& till, Widget screen) {
    auto& page = AddGroup(screen, "DrawerPage", Page);
    // Hides the cream background on this page, which is why the lines placed directly on it use
    // light colours.
    AddImage(page, Fill(), {}, palette::Ink);
    till.ReceivedMoney_Text =
        AddAmountLine(page, At(anchor::TopLeft, {60, -100}, {620, 110}), "CashRegister_RECEIVED", 72, palette::Cream);
    // The received line ends at 60 + 620 = 680 and this one starts at 1280 - 60 - 470 = 750, so
    // they share a row with 70 units between them.
    till.PaymentDrawerMenu_Total_Text =
        AddAmountLine(page, At(anchor::TopRight, {-60, -100}, {470, 110}), "CashRegister_TOTAL", 72, palette::Cream);
    // The panel's margin of 24 and the line's inset of 36 make 60, the margin of the given amount
    // below, so the two figures line up and can be compared.
    auto& due = AddPanel(page, BottomBand(190, 210, 24), palette::Mustard);
    till.ChangeToGive_Text = AddAmountLine(due, Fill(36, 0, 36, 0), "CashRegister_CHANGE_TO_GIVE", 124, palette::Ink);
    till.CurrentChangeGiven_Text =
        AddAmountLine(page, BottomBand(190, 12, 60), "CashRegister_GIVEN", 124, color::White);
    till.CanvasGroup_DrawerMenu = page;
}

void AddCardPage(CashRegisterManager& till, Widget screen) {
    auto& page = AddGroup(screen, "CardPage", Page);
    // The raised terminal hides the rest of the screen.
    auto& waiting = AddRect(page, "Waiting", Share({0, 0}, {0.61f, 1}, 30));
    AddIcon(waiting, TopBand(150), "ui/icon_card", palette::Teal);
    AddLabel(waiting, TopBand(130, 150), Term("CashRegister_TYPE_THE_TOTAL"), 44);
    auto& total = AddPanel(waiting, BottomBand(240, 20, 50), palette::Mustard);
    AddLabel(total, TopBand(56, 14, 20), Term("CashRegister_TOTAL"), 40);
    till.CurrentTotalCardPaymentOnScreen_Text = AddLabel(total, Fill(20, 64, 20, 14), "", 130);

    // Shares the page with the waiting part. The manager gets the two as separate objects, so it
    // can swap them while the page itself stays open.
    auto& received = AddRect(page, "Received");
    auto& seal = AddIcon(received, At(anchor::Top, {0, -70}, {280, 280}), "ui/circle", palette::Lettuce);
    AddIcon(seal, Fill(56), "ui/icon_check");
    AddLabel(received, BottomBand(150, 80, 60), Term("CashRegister_PAYMENT_RECEIVED"), 76);

    till.CardPaymentMenu_PopupWaiting = waiting.Owner();
    till.CardPaymentMenu_PopupPaymentReceived = received.Owner();
    till.CanvasGroup_CardPaymentMenu = page;
}

void AddWaitingPage(CashRegisterManager& till, Widget screen) {
    auto& page = AddGroup(screen, "WaitingPage", Page);
    auto& seal = AddIcon(page, At(anchor::Top, {0, -44}, {220, 220}), "ui/circle", palette::Mustard);
    AddIcon(seal, Fill(36), "ui/icon_clock", palette::Ink);
    AddIcon(page, At(anchor::Top, {-240, -70}, {170, 170}), "icons/Packaging_Burger_Box");
    AddIcon(page, At(anchor::Top, {220, -70}, {170, 170}), "icons/Cup");
    AddLabel(page, TopBand(140, 270, 60), Term("CashRegister_WAITING_FOR_FOOD"), 56);
    auto& exit = AddButton(page, At(anchor::Bottom, {0, 50}, {420, 130}), Term("Button_OK"), palette::Lettuce);
    // The text is enlarged to suit a button 130 units high. This relies on AddButton naming its
    // text child Label.
    exit.Owner().Find("Label").Require<Label>().FontSize = 56;
    // OK simply leaves the register, through the handler of the exit button.
    Bind("GoCook", exit, till, &CashRegisterManager::OnClickButton_Exit).Shortcut = Key::Enter;
    till.CanvasGroup_WaitingForFoodMenu = page;
}

}  // namespace

void AddRegisterScreen(CashRegisterManager& till, Object& station) {
    auto& screen = AddWorldCanvas(station.Find("Screen"), 1280);
    // Canvas_Main is the whole canvas and Canvas_CashRegister only the group inside it that holds
    // background, header and pages.
    till.Canvas_Main = screen;
    auto& pages = AddGroup(screen, "Pages");
    till.Canvas_CashRegister = pages;
    // The background and the header come first so that the pages lie over them.
    AddImage(pages, Fill(), {}, palette::Cream);
    AddIcon(AddImage(pages, TopBand(HeaderHeight), {}, palette::Teal), Fill(6), "ui/logo");
    // Order entry gets a plain area and no group, because its bubble, menu, prompt and popup are
    // shown and hidden one by one. To clear this page, each of them has to be hidden.
    AddOrderEntryPages(till, AddRect(pages, "OrderEntry", Page));
    AddPaymentPage(till, pages);
    AddDrawerPage(till, pages);
    AddCardPage(till, pages);
    AddWaitingPage(till, pages);
}

}  // namespace scenes
