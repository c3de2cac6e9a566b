/*
 * Carries out the developer's shortcuts, which come from keys, the menu's buttons and switches
 * read at the start. Several act at once on a manager and do nothing when its instance is absent.
 * The automatic order chain is instead a routine that runs until it is stopped: an event handler
 * raises a flag, the loop polls it, and ServeCustomer works the register for that customer.
 */
#include "game/core/debug_manager.h"

#include "engine/services/services.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/core/loading_screen_manager.h"
#include "game/core/pool_manager.h"
#include "game/core/saves.h"
#include "game/frontend/menu_manager.h"
#include "game/kitchen/burger.h"
#include "game/management/delivery.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "game/player/player_movement.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float FastTime = 4;
constexpr float FastWalk = 4;
constexpr Seconds LoopPause{0.2f};

void ShowState(Image* button, bool isOn) {
    if (button) button->Color = isOn ? Color(1, 0.92156863f, 0.015686275f, 1) : color::Red;
}

// Null is accepted, so a burger without a box needs no test by the caller.
void Park(Base_Grab* item) {
    if (item) PoolManager::instance->ReparentToPools(item->GetPoolTagName(), item->Owner());
}

}  // namespace

void DebugManager::OnStart() {
    DebugMenuIsOpen = ShowDebugMenuInEditor;
    SetActive(DebugMenu, DebugMenuIsOpen);
    ShowState(ButtonImage_TEST3, false);
    ShowState(ButtonImage_TEST5, false);
    Start(DeliverAtStart());
}

Routine DebugManager::DeliverAtStart() {
    co_await Seconds{1};
    // The switch is read after the wait, so a change made during the first second still counts.
    if (!DeliverOnStartGame) co_return;
    // The program may have opened on the menu, which has nowhere to deliver to.
    while (GlobalVariablesManager::CurrentGameState != GameState::InGame) co_await NextFrame{};
    Debug_DeliverPackage();
}

void DebugManager::OnFrame() {
    if (!GlobalVariablesManager::IsOnPhone() && input::Pressed(Key::Tab)) ShowTable();
    if (input::Pressed(Key::E)) OnPress_Button_Test5();
    if (input::Released(Key::E)) OnRelease_Button_Test5();
    if (input::Pressed(Key::Space)) Debug_CompleteFakeOrder();
}

void DebugManager::ToggleDebugMenu() {
    DebugMenuIsOpen = !DebugMenuIsOpen;
    SetActive(DebugMenu, DebugMenuIsOpen);
}

void DebugManager::OnClick_Button_Test2() {
    if (GameManager::instance) GameManager::instance->Debug_EndOfTheDay();
}

void DebugManager::OnPress_Button_Test5() {
    // A press while time already runs fast keeps what was remembered. If the first press came
    // during a pause, a second one, by key or by button, would otherwise record that time was
    // running, and the release would end the pause.
    if (time::Scale() != FastTime) wasTimeStopped = time::Scale() == 0;
    time::SetScale(FastTime);
    ShowState(ButtonImage_TEST5, true);
}

/// A pause outlasts this, whether it began before the press or during it.
void DebugManager::OnRelease_Button_Test5() {
    if (time::Scale() == FastTime) time::SetScale(wasTimeStopped ? 0 : 1);
    ShowState(ButtonImage_TEST5, false);
}

void DebugManager::OnClick_Button_Test6() { Ads().OpenDebugWindow(); }

void DebugManager::ToggleSpeed() {
    PlayerMovement* player = PlayerMovement::instance;
    if (!player) return;
    // This flips the mode, so the two tests below see the new state. A walking speed of 2 becomes
    // 8 on one call and 2 again on the next.
    hurriedPlayer = isInSpeedMode() ? nullptr : player;
    player->WalkSpeed *= isInSpeedMode() ? FastWalk : 1 / FastWalk;
    player->SprintSpeedMultiplier = isInSpeedMode() ? 6 : 1;
}

void DebugManager::Debug_CompleteFakeOrder() {
    if (OrdersManager::instance) OrdersManager::instance->Debug_CompleteOrder();
}

void DebugManager::Debug_DeliverPackage() {
    if (DeliveryManager::instance) DeliveryManager::instance->DeliverPackage(List_Debug_ShopItems);
}

void DebugManager::Debug_Reparent_BurgerToServe_ToPool(BurgerToServe* burger) {
    if (!burger) return;
    // The loop runs over a copy, so it is not disturbed if parking an ingredient changes the
    // burger's own list. The burger itself goes last, after everything has been read from it.
    const auto ingredients = burger->List_CurrentIngredientInBurger;
    for (Base_Grab* ingredient : ingredients) Park(ingredient);
    Park(burger->CurrentPackageBurgerBox);
    Park(burger);
}

void DebugManager::DeleteSaveFile() {
    log::Debug("The save file was deleted, and the settings with it");
    DeleteSavedGame();
    if (MenuManager::instance) MenuManager::instance->ReadSavedProgress();
    // A day under way goes back to the menu unsaved, since there is nothing left to save it over.
    if (GameManager::instance) LoadingScreenManager::instance->LoadMenuScene();
}

void DebugManager::ToggleAutomaticChainsOrders() {
    // Both flags take the same new value, so turning the chain off also clears a SkipCashRegister
    // that was set by hand.
    SkipCashRegister = isDoingAutomaticChainsOrders = !isDoingAutomaticChainsOrders;
    ShowState(ButtonImage_TEST3, isDoingAutomaticChainsOrders);
    // The old loop is stopped in either case, so there are never two serving the same register.
    Coroutine_AutomaticChainsOrders.Stop();
    if (isDoingAutomaticChainsOrders) Coroutine_AutomaticChainsOrders = Start(AutomaticChainsOrders());
}

Routine DebugManager::AutomaticChainsOrders() {
    log::Debug("DEBUG Automatic Chains Orders");
    if (!CashRegisterManager::instance) co_return;
    ActionHasBeenTiggered_OnNewOrder = false;
    CashRegisterManager::instance->Action_OnInitializeNewCustomerAndOrder.Add(*this, &DebugManager::OnNewOrder);
    // A customer already waiting raised the event before the handler was added, so the loop would
    // never hear of this one.
    if (CashRegisterManager::instance->NewCustomerOrderIsPending) co_await ServeCustomer();
    while (true) {
        while (!ActionHasBeenTiggered_OnNewOrder) co_await NextFrame{};
        log::Debug("OnNewOrder Triggered!");
        co_await LoopPause;
        // The flag is lowered before serving, not after, so that an order arriving while
        // ServeCustomer runs is still seen on the next pass.
        ActionHasBeenTiggered_OnNewOrder = false;
        co_await ServeCustomer();
    }
}

Routine DebugManager::ServeCustomer() {
    using Step = CashRegisterManager::CashRegisterState;
    // The reference is tested again after each wait, because the register may be gone by the time
    // the routine resumes.
    const Ref<CashRegisterManager> till = CashRegisterManager::instance;
    // The tutorial would wait for ever for presses that the loop skips.
    if (TutorialManager* tutorial = TutorialManager::instance) {
        tutorial->BlockCashRegisterUse = tutorial->BlockCashRegister_OtherButtons = false;
    }
    // The register works itself only as it is taken up.
    if (till) till->OnClickButton_Exit();
    while (till && till->isUsingCashRegister) co_await NextFrame{};
    // A register that is already waiting for food is not taken up again; it only needs the order
    // completed.
    if (till && till->CurrentCashRegisterState != Step::isInWaitingForFood) till->UseCashRegister();
    co_await LoopPause;
    Debug_CompleteFakeOrder();
    co_await LoopPause;
    log::Debug("Wait Until OnNewOrder....");
}

}  // namespace game
