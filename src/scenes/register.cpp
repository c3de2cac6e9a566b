/*
 * Assembles the cash register on its model in the restaurant. AddRegister gives
 * CashRegisterManager the clickable register, three camera views and the sounds, then calls one
 * builder for each part: screen, payment button, drawer, card terminal and exit. The builders
 * store what they make in the manager's fields, and Bind leads a button's click back to one of its
 * methods.
 */
#include "scenes/register.h"

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "game/orders/register_parts.h"
#include "scenes/hud.h"
#include "scenes/items.h"

namespace scenes {
namespace {

void AddSounds(CashRegisterManager& till) {
    // The source sits on the manager's object, not on the station.
    till.Owner().Add<AudioSource>();
    till.Audio_Click_Select = LoadClip("register/click_key");
    till.Audio_Click_Select2 = LoadClip("register/click_key2");
    till.Audio_Confirm = LoadClip("register/confirm");
    till.Audio_Error = LoadClip("register/refuse");
    till.Audio_CashRegister_Open = LoadClip("register/drawer_open");
    till.Audio_CashRegister_Close = LoadClip("register/drawer_close");
    till.Audio_Change_DollarBill = LoadClip("register/change_bill");
    till.Audio_Change_Coin = LoadClip("register/change_coin");
    till.Audio_Change_Reset = LoadClip("register/change_reset");
}

/// It takes the corner that the order HUD leaves free meanwhile, so that it is in the same place in every view.
void AddExit(CashRegisterManager& till, Object& station) {
    till.Canvas_Overlay = AddScreen("Overlay", sort_order::Station, &station);
    // The rim is a dark image of 226 by 102 and the button lies inside it, inset by 2 or 3 units,
    // so that a thin dark border shows.
    auto& rim = AddImage(AddHudFrame(*till.Canvas_Overlay), At(anchor::TopLeft, {0, -9}, {226, 102}), "ui/button",
                         palette::Ink);
    auto& exit = AddButton(rim, Fill(3, 3, 3, 2), Term("CashRegister_EXIT"), palette::Tomato, "ui/icon_exit");
    // The GoCook button of the waiting page calls the same handler, so a change to leaving the
    // register affects both.
    Bind("Exit", exit, till, &CashRegisterManager::OnClickButton_Exit);
}

/// A ring that leaves the customer's hand in sight, with its caption below.
void AddTakePayment(CashRegisterManager& till, Object& station) {
    till.Canvas_TakePayment = AddScreen("TakePaymentScreen", sort_order::Station, &station);
    // The clear image draws nothing but gives the button its area of 340 by 400, so a click inside
    // or beside the ring counts as well.
    auto& button = MakeButton(AddImage(*till.Canvas_TakePayment, Sized(340, 400), {}, color::Clear));
    // A slightly larger dark ring, 4 units lower and drawn first, serves as the shadow of the next
    // one.
    AddIcon(button, At(anchor::Center, {0, -4}, {244, 244}), "ui/ring", WithAlpha(palette::Ink, 0.6f));
    AddIcon(button, Sized(240, 240), "ui/ring");
    auto& caption = AddImage(button, BottomBand(88, 4), "ui/button", palette::Lettuce);
    AddIcon(caption, At(anchor::Left, {20, 3}, {48, 48}), "ui/icon_hand");
    AddLabel(caption, Fill(74, 4, 16, 10), Term("CashRegister_TAKE_PAYMENT"), 34, color::White);
    Bind("TakePayment", button, till, &CashRegisterManager::OnClickButton_TakePayment);
    till.Button_TakePaymentCustomerHand_RectTransform = RectOf(button);
    till.RepereLookAtForCustomer = station.Find("RepereLookAtForCustomer");
}

}  // namespace

Button& Bind(std::string name, Button& button, CashRegisterManager& till, void (CashRegisterManager::*handler)()) {
    // The handler goes into the event of Button_Action and not into the button's own OnClick. The
    // button is returned so that callers can go on to set its Shortcut.
    button.Owner().Add<Button_Action>().EventOnClick.Add(till, handler);
    return Named(std::move(name), button);
}

void AddRegister(const GameScene& scene) {
    Object& station = scene.Restaurant.Find("Station_register");
    auto& till = scene.Manager<CashRegisterManager>();
    till.CashRegister = AddTarget<CashRegister>(station.Find("CashRegister"));
    till.VirtualCamera_Screen = AddView(station.Find("VirtualCamera_Screen"));
    till.VirtualCamera_Drawer = AddView(station.Find("VirtualCamera_Drawer"));
    till.VirtualCamera_TakePayment = AddView(station.Find("VirtualCamera_TakePayment"));
    // Enabling the canvas has to wait for OnReady, since Canvas_Main is assigned only further
    // down, by AddRegisterScreen.
    till.OnReady.Add(till, [&till] { till.SetCanvasMainIsEnabled(true); });
    AddSounds(till);
    AddRegisterScreen(till, station);
    AddTakePayment(till, station);
    AddRegisterDrawer(scene, till, station);
    AddCardTerminal(till, station);
    AddExit(till, station);
}

}  // namespace scenes
