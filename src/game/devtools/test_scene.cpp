/*
 * Drives a scene by script and checks payment arithmetic by simulation. Routines spread their
 * steps over frames and seconds, so each call has time to take effect before the next. The robot
 * first clears the screen of pause menu and HUD, then starts a second routine that takes the
 * register through one order and works the drawer. The money test runs in a single call and
 * reports through the log and its return value. The banner test waits for the ads service before
 * asking it for anything.
 */
#include "game/devtools/test_scene.h"

#include "engine/platform/application.h"
#include "engine/render/graphics.h"
#include "engine/scene/random.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/core/money.h"
#include "game/frontend/pause_manager.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/register_parts.h"
#include "game/player/mouse_look.h"
#include "game/player/player_manager.h"
#include "game/player/player_movement.h"

namespace game {

Routine TestSceneManager::Prepare() {
    application::SetFrameRateCap(60);
    // Gives the scene's other components a frame to start before the player manager is used.
    co_await NextFrame{};
    PlayerManager::instance->SetPlayerMovement(true);
}

void TestSceneManager::OnClickButton_LoadGame() {
    GlobalVariablesManager::CurrentGameState = GameState::None;
    scene::Load("Game");
}

void TestRobo::OnCreate() {
    Player->Require<PlayerMovement>().UseMobileInput = true;
    Player->Require<MouseLook>().UseMobileInput = true;
}

Routine TestRobo::Prepare() {
    co_await NextFrame{};
    Ads().SetRemoveAds(true);
    // The pauses let each change be seen before the next; the sale starts only once the controls
    // and HUD are hidden.
    co_await Seconds{1};
    PauseManager::instance->Owner().SetActive(false);
    QualityText->Text = graphics::QualityLevelName(graphics::QualityLevel());
    co_await Seconds{1};
    GameManager::instance->SetCanvasInGameControls_IsShowing(false);
    GameManager::instance->SetCanvasInGameHUDInfos_IsShowing(false);
    Start(TestCashRegister());
}

// The register calls follow the order of a real sale: open the till, begin an order, add the food,
// confirm, take payment. Each builds on the one before, so they can't be swapped.
Routine TestRobo::TestCashRegister() {
    co_await NextFrame{};
    GameManager::instance->TeleportPlayerToPositionAndRotation(PositionFrontOfCashRegister->Position(),
                                                               PositionFrontOfCashRegister->Rotation());
    co_await Seconds{1};
    const Ref<CashRegisterManager> till = CashRegisterManager::instance;
    till->UseCashRegister();
    co_await Seconds{0.5f};
    till->OnClickButton_NewOrder();
    co_await Seconds{0.5f};
    till->OnClickButton_Food(*FoodMenuSO);
    co_await Seconds{0.5f};
    till->OnClickButton_ConfirmOrder();
    co_await Seconds{0.5f};
    till->TakePayment(false);
    co_await Seconds{2};

    TestCanvasImageFond->RaycastTarget = false;
    const Ref<Button_Drawer> presses[] = {Button_DrawerDollarBill50, Button_DrawerDollarBill20,
                                          Button_DrawerDollarBill10, Button_Drawer_10cent,
                                          Button_Drawer_1cent,       Button_Drawer_5cent};
    // Goes through the six buttons twice, twelve presses in all: press 6 gives 6 % 6 = 0 and is
    // the fifty again. The wait falls between presses, not before the first.
    for (std::size_t press = 0; press < 2 * std::size(presses); ++press) {
        if (press > 0) co_await Seconds{1};
        presses[press % std::size(presses)]->OnClick();
    }
}

std::string MoneyTest::Test() {
    log::Info("Simulating Customer Payments...");
    int failures = 0, exactPayments = 0;
    for (int i = 1; i <= 1000; ++i) {
        const float total = Random().Float(1, 10);
        // Rounded up to whole dollars, so a payment of 7.25 counts as 8.
        const float paid = std::ceil(SimulateCustomerPayment(total));
        log::Info("Test {}: CurrentTotalAmount = {:.2f}, CurrentReceivedMoney = {:.0f}", i, total, paid);
        if (total > paid) {
            log::Warning("Test {} FAILED: Customer paid less than required. Paid: {:.0f}, Total: {:.2f}", i, paid,
                         total);
            ++failures;
        }
        const float change = paid - total;
        // Compares floats with a small tolerance. Too small a payment is counted above and gets no
        // breakdown.
        if (std::abs(change) < 0.0001f) {
            ++exactPayments;
        } else if (paid > total) {
            log::Info("Change for Test {}: {:.2f}\n{}", i, change, CalculateOptimalChange(change));
        }
    }
    const std::string summary = fmt::format("Simulation Completed. Failures: {}, Equals: {}", failures, exactPayments);
    log::Info("{}", summary);
    return summary;
}

float MoneyTest::SimulateCustomerPayment(float total) { return CashRegisterManager::SimulateCustomerPayment(total); }

std::string MoneyTest::CalculateOptimalChange(float change) {
    std::string text = "Change Breakdown:\n";
    auto left = Cents(change);
    for (const int piece : {10000, 5000, 2000, 1000, 500, 100, 50, 25, 10, 5, 1}) {
        if (left < piece) continue;
        text += piece >= 100 ? fmt::format("${}", piece / 100) : fmt::format("{}¢", piece);
        text += fmt::format(" x {}\n", left / piece);
        left %= piece;
    }
    return text;
}

Routine TestAdsBannerAppFocus::ShowBannerOnceStarted() {
    Ads().Start();
    // Start may return before the service is ready, so this asks again each frame.
    while (!Ads().IsStarted()) {
        log::Info("Waiting for Initializing.....");
        co_await NextFrame{};
    }
    co_await Seconds{2};
    ShowBanner();
}

void TestAdsBannerAppFocus::ShowBanner() {
    log::Info("Show Banner");
    Ads().ShowTopBanner();
}

}  // namespace game
