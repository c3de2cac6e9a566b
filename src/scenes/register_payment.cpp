/*
 * Builds the two ways of settling a payment: the cash drawer with its compartments, and the card
 * terminal with its keypad. AddRegisterDrawer makes one compartment for each denomination, with a
 * pool of pieces, a button and a ChangeDrawer target. Compartments and keypad keys report to
 * components of their own, while resetting and confirming the change goes through Bind to the
 * manager. Both parts animate the same station object.
 */
#include "engine/animation/animator.h"
#include "engine/render/model.h"
#include "game/orders/register_parts.h"
#include "scenes/items.h"
#include "scenes/register.h"

namespace scenes {
namespace {

/// In cents, as they lie in the drawer.
constexpr int Denominations[] = {5000, 2000, 1000, 500, 100, 50, 25, 10, 5, 1};

/// The whole compartment is the button; only a tag with its value is drawn, so the money stays in sight.
void AddCompartment(const GameScene& scene, CashRegisterManager& till, Object& drawer, Widget grid, int cents) {
    // The name has to match both a child of the drawer and a model: 25 cents gives Change_25, a
    // value of 0.25 and the tag "25¢", while 500 gives Change_500, 5 and "$5".
    const std::string name = "Change_" + std::to_string(cents);
    const float value = float(cents) / 100;
    const std::string poolTag = CashRegisterManager::ChangePoolTag(value);
    // The name is captured by copy, as the pool may build a piece long after this function has
    // returned.
    scene.AddPool(poolTag, [name](Object& piece) { AddModel(piece, "items/" + name); });

    auto& key = Named(poolTag, MakeButton(AddImage(grid, Sized(128, 200), {}, color::Clear)));
    // One dollar counts as a bill here, so 100 gets the cream tag with "$1" and 50 a mustard one
    // with "50¢".
    const bool isBill = cents >= 100;
    auto& tag = AddImage(key, BottomBand(62, 2, 9), "ui/button", isBill ? palette::Cream : palette::Mustard);
    AddLabel(tag, Fill(4, 0, 4, 6), isBill ? "$" + std::to_string(cents / 100) : std::to_string(cents) + "¢", 44);

    auto& button = key.Owner().Add<Button_Drawer>();
    button.MoneyChangeValue = value;
    button.ChangeDrawer = AddTarget<ChangeDrawer>(drawer.Find(name));
    key.OnClick.Add(button, &Button_Drawer::OnClick);
    // The list ends up in the order of Denominations, from 5000 down to 1.
    till.List_ChangeDrawer.push_back(button.ChangeDrawer);
}

Button& AddKey(Widget parent, const Place& place, std::string symbol, Color accent, std::string_view icon = {}) {
    auto& button = Named(symbol, AddBlankButton(parent, place, accent));
    if (icon.empty()) {
        // Only the label turns the point into a larger dot; ButtonSymbol below still gets ".".
        AddLabel(button, Fill(0, 0, 0, 6), symbol == "." ? "•" : symbol, 60);
    } else {
        AddIcon(button, Fill(14, 16, 14, 22), icon);
    }
    auto& key = button.Owner().Add<Button_CardTerminal>();
    // The symbol is moved away here, so the name and the label, which need it too, have to come
    // first.
    key.ButtonSymbol = std::move(symbol);
    key.Image = button.Owner().Require<Image>();
    key.PressedColor = palette::Mustard;
    button.OnClick.Add(key, &Button_CardTerminal::OnClick);
    return button;
}

}  // namespace

void AddRegisterDrawer(const GameScene& scene, CashRegisterManager& till, Object& station) {
    Object& drawer = station.Find("Drawer");
    till.CashRegister_Animator = station.Add<Animator>("register_drawer");
    till.CashRegisterDrawer_Content = drawer.Find("CashRegisterDrawer_Content");
    till.List_TargetEnd_ChangeAnimation_DollarBills = ChildrenOf(station.Find("Targets_DollarBills"));
    till.List_TargetEnd_ChangeAnimation_Coins = ChildrenOf(station.Find("Targets_Coins"));

    Object& buttons = drawer.Find("Buttons");
    till.CanvasDrawer3D_Buttons = buttons;
    // Five columns of 128 fill the canvas's 640 units. As the denominations run downwards, the
    // five bills form the first row and the five coins the second.
    auto& grid = AddGrid(AddWorldCanvas(buttons, 640), Fill(), 5, 0);
    for (const int cents : Denominations) AddCompartment(scene, till, drawer, grid, cents);

    // This flat screen hangs under the same object as the compartments, which the manager holds as
    // CanvasDrawer3D_Buttons, so both come and go together.
    auto& beside = AddScreen("ChangeButtons", sort_order::Station, &buttons);
    auto& reset = AddButton(beside, At(anchor::BottomRight, {-18, 170}, {256, RegisterButtonHeight}),
                            Term("CashRegister_RESET"), palette::Tomato, "ui/icon_reset");
    Bind("ResetChange", reset, till, &CashRegisterManager::OnClickButton_ResetChange);
    auto& confirm = AddButton(beside, At(anchor::BottomRight, {-18, 24}, {256, 130}), Term("CashRegister_CONFIRM"),
                              palette::Lettuce, "ui/icon_check");
    Bind("ConfirmChange", confirm, till, &CashRegisterManager::OnClickButton_ConfirmChangeGiven).Shortcut = Key::Enter;
}

void AddCardTerminal(CashRegisterManager& till, Object& station) {
    // The station now carries two animators, so get this one from the manager's field and not by
    // searching the station.
    till.CardTerminal_Animator = station.Add<Animator>("card_terminal");
    auto& keypad = AddWorldCanvas(station.Find("Keypad"), 400);
    till.Canvas_CardTerminal = keypad;
    AddCard(keypad, Fill(), palette::Ink);
    auto& display = AddCard(keypad, TopBand(76, 3, 6), Lerp(palette::Lettuce, palette::Cream, 0.6f));
    till.CurrentTotalOnCardTerminal_Text = AddLabel(display, Fill(14, 0, 14, 0), "", 62);

    // Three keys of 127 with gaps of 3 take 387 of the 388 units available. The bottom inset of
    // 106 clears the confirm key, which ends at 103.
    auto& keys = AddGrid(keypad, Fill(6, 83, 6, 106), 3, 3);
    constexpr Place key = Sized(127, 100);
    // The braces turn the character into a string of length one. These eleven keys leave the
    // twelfth cell, the last of four rows, for Reset.
    for (const char symbol : std::string_view("123456789.0")) AddKey(keys, key, {symbol}, palette::Cream);
    // Reset and Confirm go through the same component as the digits and are told apart by their
    // symbol, so these words must stay as Button_CardTerminal expects them.
    AddKey(keys, key, "Reset", palette::Tomato, "ui/icon_reset");
    AddKey(keypad, BottomBand(100, 3, 7), "Confirm", palette::Lettuce, "ui/icon_check").Shortcut = Key::Enter;
}

}  // namespace scenes
