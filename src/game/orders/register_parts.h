#pragma once

#include "game/core/buttons.h"
#include "game/orders/food_menu.h"
#include "game/player/interactive_item.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

/// The register as a thing to walk up to and use.
class CashRegister final : public Base_InteractiveItem {
public:
    void OnInteract() override;
};

/// One compartment of the drawer, from which its change flies.
class ChangeDrawer final : public Base_InteractiveItem {};

/// A tab of the order-entry screen. Its object also holds a CanvasGroup.
class Button_FoodCategory final : public Button_Base {
public:
    game::FoodCategory FoodCategory{};
    Ref<Object> ImageSelected;

    void OnCreate() override;
    void OnClickButton() override;
    void SetIsSelected(bool isSelected);
};

class Button_FoodMenu final : public Button_Base {
public:
    const FoodMenu* FoodMenuSO = nullptr;
    Ref<Image> Icon_FoodMenu;
    Ref<Label> MenuNameText;

    void OnStart() override;
    void OnClickButton() override;
};

/// Gives one bill or coin.
class Button_Drawer final : public Component {
public:
    Ref<game::ChangeDrawer> ChangeDrawer;
    float MoneyChangeValue = 0;

    void OnClick();
};

class Button_CardTerminal final : public Component {
public:
    /// A digit, ".", "Reset" or "Confirm".
    std::string ButtonSymbol;
    Ref<engine::Image> Image;
    Color PressedColor{};

    void OnCreate() override;
    void OnClick();

private:
    Color UnPressedColor{};
};

/// Markers for what a customer holds out.
class CreditCard final : public Component {};
class Dollar_Bill final : public Component {};

}  // namespace game
