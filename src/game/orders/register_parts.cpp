/*
 * Passes presses on the register, the order-entry buttons, the change drawer and the card terminal
 * on to CashRegisterManager, and handles just the look of the buttons here.
 */
#include "game/orders/register_parts.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/orders/cash_register_manager.h"

namespace game {

void CashRegister::OnInteract() { CashRegisterManager::instance->UseCashRegister(); }

void Button_FoodCategory::OnCreate() {
    Button_Base::OnCreate();
    SetIsSelected(false);
}

void Button_FoodCategory::OnClickButton() {
    Button_Base::OnClickButton();
    CashRegisterManager::instance->OnClickButton_Category(FoodCategory);
}

void Button_FoodCategory::SetIsSelected(bool isSelected) {
    ImageSelected->SetActive(isSelected);
    Owner().Require<CanvasGroup>().Alpha = isSelected ? 1 : 0.3f;
}

void Button_FoodMenu::OnStart() {
    if (Icon_FoodMenu && FoodMenuSO) Icon_FoodMenu->Sprite = FoodMenuSO->Icon;
}

void Button_FoodMenu::OnClickButton() {
    Button_Base::OnClickButton();
    CashRegisterManager::instance->OnClickButton_Food(*FoodMenuSO);
}

void Button_Drawer::OnClick() { CashRegisterManager::instance->GiveChange(MoneyChangeValue, *ChangeDrawer); }

// Has to be read before the first press, as OnClick tints the image and fades back to this colour.
void Button_CardTerminal::OnCreate() { UnPressedColor = Image->Color; }

void Button_CardTerminal::OnClick() {
    CashRegisterManager& till = *CashRegisterManager::instance;
    if (ButtonSymbol == "Confirm") {
        till.OnClickButton_CardTerminal_Confirm();
    } else if (ButtonSymbol == "Reset") {
        till.OnClickButton_CardTerminal_Reset();
    } else if (ButtonSymbol == ".") {
        till.OnClickButton_CardTerminal_Decimal();
    } else {
        // Whatever is not one of the three symbols above is passed on as a number.
        till.OnClickButton_CardTerminal_Number(ButtonSymbol);
    }
    Punch(*this, Owner());
    // Fades back to the stored colour, not the one at the time of the press, so a second press
    // during the fade cannot make the tint permanent.
    tween::To(*this, *Image, &Graphic::Color, PressedColor, 0.1f).Then([this] {
        tween::To(*this, *Image, &Graphic::Color, UnPressedColor, 0.2f);
    });
}

}  // namespace game
