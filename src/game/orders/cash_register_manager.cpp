/*
 * Starts the register, lets the player step up to it and away again, and resets it between orders.
 * Leaving changes cameras, canvases and input but not CurrentCashRegisterState, so UseCashRegister
 * can pick up the same step. IsAttended separates real use from the half second of leaving, in
 * which isUsingCashRegister is still true.
 */
#include "game/orders/cash_register_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/audio_manager.h"
#include "game/core/debug_manager.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/frontend/options_manager.h"
#include "game/orders/order_entry.h"
#include "game/orders/orders_manager.h"
#include "game/orders/register_parts.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr int ScreenPriority = 100;

}  // namespace

void CashRegisterManager::OnCreate() {
    instance = this;
    // Has to be read before OnStart, where resetting the change recolours this label.
    OriginalColor_CurrentGivenChangeText = CurrentChangeGiven_Text->Color;
    AudioSource = Owner().Require<engine::AudioSource>();
    Canvas_Main->SetEnabled(false);
    Canvas_CardTerminal->SetEnabled(false);
    Canvas_Overlay->SetEnabled(false);
}

void CashRegisterManager::OnStart() {
    CanvasGroup_PopupError_OrderMismatch->SetShown(false);
    OptionsManager::instance->Action_OnChangeLanguage.Add(*this, &CashRegisterManager::Event_OnUpdateOptions_Language);
    Canvas_CashRegister->Interactable = false;
    InitializeCashRegister();
    OnReady();
}

void CashRegisterManager::OnLateFrame() {
    // Evaluated anew each frame, so the way out disappears as soon as leaving begins or the
    // tutorial restricts the buttons.
    Canvas_Overlay->SetEnabled(IsAttended() && !IsRestricted());
    if (Canvas_TakePayment->Enabled()) PlaceTakePaymentButton();
}

void CashRegisterManager::InitializeCashRegister() {
    ClearOrderList();
    ClearCustomerOrderBubbleList();
    // Cleared before ResetChange, which redraws the labels from these amounts.
    CurrentReceivedMoney = CurrentChangeToGive = 0;
    ResetChange();
    for (Object* object : List_ObjectsToDisable) SetActive(object, false);
    ReleaseCameras();
    // ReleaseCameras has just dropped this camera too. A player still at the register between two
    // orders gets the screen view back.
    if (IsAttended()) VirtualCamera_Screen->Priority = ScreenPriority;
    // EndTransaction_PaymentByCard switched the keypad off; without this the next card payment
    // would take no keys.
    canUseCardTerminal = true;
    CashRegisterDrawer_Content->SetActive(false);
    SetAllChangeDrawersInteractionsAreEnabled(false);
    GoToMainMenu();
    CanvasDrawer3D_Buttons->SetActive(false);
    Canvas_TakePayment->SetEnabled(false);
}

void CashRegisterManager::CompleteCurrentOrder() {
    // Goes first: with the register skipped, GoToMainMenu confirms at once and would otherwise
    // process the finished order again.
    CurrentCustomerOrder.List_FoodItems.clear();
    ClearAllOrdersExceptCustomerBubble();
    InitializeCashRegister();
    // Raised last, when the register is back in its main menu, so a listener can bring the next
    // order straight away.
    Action_OnOrderCompleted();
}

void CashRegisterManager::UseCashRegister() {
    // Also refuses a press while the player is still leaving, as isUsingCashRegister is cleared
    // only at the end of that.
    if (isUsingCashRegister || TutorialManager::instance->BlockCashRegisterUse) return;
    AudioManager::instance->Click_Select2->Play();
    RaiseOnFirstDay(Action_UseCashRegister);
    CashRegister->SetIsEnabled(false);
    isUsingCashRegister = true;
    Canvas_CashRegister->Interactable = true;
    GameManager::instance->SetPlayerIsFree(false);
    OrdersManager::instance->SetOrdersListHUDisShowing(false);
    if (NewCustomerOrderIsPending) CustomerOrderWindow->SetActive(true);
    VirtualCamera_Screen->Priority = ScreenPriority;

    // Asked before the state, because GoToMenuCardPayment marks its step with this flag alone.
    // With canUseCardTerminal off the payment has been accepted, and the terminal stays down.
    if (isPayingOnCardTerminal) {
        if (canUseCardTerminal) SetCardTerminalIsRaised(true);
    } else if (IsAt(CashRegisterState::isInTakePaymentMenu)) {
        InitializeTakePaymentScene();
    } else if (IsAt(CashRegisterState::isInChangeDrawerMenu)) {
        InitializeChangeDrawerScene();
    }

    GameManager::instance->StartInterstitialIfWanted();
    if (IsSkipped()) OnClickButton_NewOrder();
}

void CashRegisterManager::OnClickButton_Exit() {
    // IsAttended turns false once leaving runs, so a second press does not start it twice.
    if (IsRestricted() || !IsAttended()) return;
    Play(Audio_Click_Select);
    leaving = Start(StopUsingCashRegister());
}

Routine CashRegisterManager::StopUsingCashRegister() {
    RaiseOnFirstDay(Action_OnStopCashRegister);
    Canvas_CashRegister->Interactable = false;
    SetAllChangeDrawersInteractionsAreEnabled(false);
    CanvasDrawer3D_Buttons->SetActive(false);
    Canvas_TakePayment->SetEnabled(false);
    SetCardTerminalIsRaised(false);
    ReleaseCameras();
    GameManager::instance->SetPlayerIsFree(true);
    // The player is already free to move; the register itself stays closed to use until the wait
    // is over.
    co_await Seconds{0.5f};

    ShowOrderHUD();
    isUsingCashRegister = false;
    CashRegister->SetIsEnabled(true);
}

void CashRegisterManager::ShowOrderHUD() {
    OrdersManager::instance->SetCanDo_OrdersListHUD_Animation_ToTRUE();
    OrdersManager::instance->SetOrdersListHUDisShowing(true);
}

void CashRegisterManager::SetCashRegisterIsEnabled(bool isEnabled) {
    CashRegister->SetIsEnabled(isEnabled);
    // Switches the whole object, unlike SetCanvasMainIsEnabled, which leaves the object active and
    // only turns its canvas on or off.
    Canvas_Main->Owner().SetActive(isEnabled);
}

void CashRegisterManager::SetCanvasMainIsEnabled(bool isEnabled) { Canvas_Main->SetEnabled(isEnabled); }

void CashRegisterManager::ReleaseCameras() {
    VirtualCamera_Screen->Priority = VirtualCamera_Drawer->Priority = VirtualCamera_TakePayment->Priority = 0;
}

void CashRegisterManager::Event_OnUpdateOptions_Language() {
    // Rows already on screen were filled in the old language, so both lists are refreshed.
    RefreshMenuRows(List_CurrentOrderCustomerBubble);
    RefreshMenuRows(List_CurrentOrderUI);
}

bool CashRegisterManager::IsRestricted() { return TutorialManager::instance->BlockCashRegister_OtherButtons; }

bool CashRegisterManager::IsSkipped() { return DebugManager::IsOn(&DebugManager::SkipCashRegister); }

void CashRegisterManager::RaiseOnFirstDay(const Event<>& event) {
    if (GlobalVariablesManager::IsFirstDay()) event();
}

void CashRegisterManager::Play(const AudioClip* clip, float volume) { AudioSource->PlayOneShot(clip, volume); }

}  // namespace game
