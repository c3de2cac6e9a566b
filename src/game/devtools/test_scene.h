#pragma once

#include "game/core/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class Button_Drawer;
struct FoodMenu;

/// Frees the player in a scene that has no day to do so.
class TestSceneManager final : public Component {
public:
    void OnStart() override { Start(Prepare()); }
    /// Directly, without the loading screen.
    void OnClickButton_LoadGame();

private:
    Routine Prepare();
};

/// Works the register through one sale, slowly enough to watch, up to a heap of change that it never confirms.
class TestRobo final : public Component {
public:
    Ref<Object> Player, PositionFrontOfCashRegister;
    Ref<Label> QualityText;
    const FoodMenu* FoodMenuSO = nullptr;
    /// Keeps the onlooker's pointer off the register until the drawer is open.
    Ref<Image> TestCanvasImageFond;
    Ref<Button_Drawer> Button_DrawerDollarBill50, Button_DrawerDollarBill20, Button_DrawerDollarBill10;
    Ref<Button_Drawer> Button_Drawer_1cent, Button_Drawer_5cent, Button_Drawer_10cent;

    void OnCreate() override;
    void OnStart() override { Start(Prepare()); }

private:
    Routine Prepare();
    Routine TestCashRegister();
};

/// Logs a thousand simulated cash payments, each with the change it calls for.
class MoneyTest final : public Component {
public:
    /// Returns its last line: how many paid too little, and how many exactly.
    std::string Test();

    static float SimulateCustomerPayment(float total);
    /// The fewest bills and coins, a line for each kind.
    static std::string CalculateOptimalChange(float change);
};

/// Starts the ads service and asks for the top banner.
class TestAdsBannerAppFocus final : public Component {
public:
    void OnStart() override { Start(ShowBannerOnceStarted()); }
    void ShowBanner();

private:
    Routine ShowBannerOnceStarted();
};

}  // namespace game
