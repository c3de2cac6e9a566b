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
    auto& line = AddRect(parent, term, place);
    AddLabel(line, Share({0, 0}, {0.62f, 1}), Term(term), size * 0.8f, tint, anchor::Left).Wraps = false;
    return AddLabel(line, Share({0.62f, 0}, {1, 1}), "", size, tint, anchor::Right);
}

/// Read from over the open drawer, where the screen is less than half its usual size.
void AddDrawerPage(CashRegisterManager& till, Widget screen) {
    auto& page = AddGroup(screen, "DrawerPage");
    AddImage(page, Fill(), {}, palette::Ink);
    till.ReceivedMoney_Text = AddAmountLine(page, TopBand(120, 30, 60), "CashRegister_RECEIVED", 96, palette::Steel);
    till.PaymentDrawerMenu_Total_Text =
        AddAmountLine(page, TopBand(120, 150, 60), "CashRegister_TOTAL", 96, palette::Steel);
    auto& due = AddPanel(page, TopBand(190, 295, 24), palette::Mustard);
    till.ChangeToGive_Text = AddAmountLine(due, Fill(36, 0, 36, 0), "CashRegister_CHANGE_TO_GIVE", 128, palette::Ink);
    till.CurrentChangeGiven_Text = AddAmountLine(page, TopBand(190, 505, 60), "CashRegister_GIVEN", 128, color::White);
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
    AddIcon(page, At(anchor::Top, {-190, -50}, {190, 190}), "icons/menu_Fries");
    AddIcon(page, At(anchor::Top, {190, -50}, {190, 190}), "icons/menu_Cola");
    AddIcon(page, At(anchor::Top, {0, -40}, {230, 230}), "icons/menu_Hamburger");
    AddLabel(page, TopBand(140, 270, 60), Term("CashRegister_WAITING_FOR_FOOD"), 56);
    auto& exit = AddButton(page, At(anchor::Bottom, {0, 50}, {420, 130}), Term("Button_OK"), palette::Lettuce);
    exit.Owner().Find("Label").Require<Label>().FontSize = 56;
    Bind("GoCook", exit, till, &CashRegisterManager::OnClickButton_Exit).Shortcut = Key::Enter;
    till.CanvasGroup_WaitingForFoodMenu = page;
}

}  // namespace

void AddRegisterScreen(CashRegisterManager& till, Object& station) {
    auto& screen = AddWorldCanvas(station.Find("Screen"), 1280);
    till.Canvas_Main = screen;
    auto& pages = AddGroup(screen, "Pages");
    till.Canvas_CashRegister = pages;
    AddImage(pages, Fill(), {}, palette::Cream);
    AddIcon(AddImage(pages, TopBand(HeaderHeight), {}, palette::Teal), Fill(6), "ui/logo");
    AddOrderEntryPages(till, AddRect(pages, "OrderEntry", Page));
    AddPaymentPage(till, pages);
    AddDrawerPage(till, pages);
    AddCardPage(till, pages);
    AddWaitingPage(till, pages);
}

}  // namespace scenes
