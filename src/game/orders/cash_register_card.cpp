/*
 * Runs the card terminal: the player types the total on a keypad and confirms it. Keys build up a
 * string, which is what gets shown and compared; the float beside it is only parsed from it. Two
 * flags steer the flow: isPayingOnCardTerminal marks the whole step, and canUseCardTerminal goes
 * off once a payment is accepted, until InitializeCashRegister sets it again.
 */
#include <charconv>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/money.h"
#include "game/orders/cash_register_manager.h"

namespace game {
namespace {

constexpr int KeypadPriority = 400;
// Enough for "999.99". The point counts as a character.
constexpr std::size_t MostCharacters = 6;
constexpr AnimatorParameter IsInUse = "isInUse";
/// What the display shows before the first key.
constexpr std::string_view Blank = "0.00";

}  // namespace

void CashRegisterManager::GoToMenuCardPayment() {
    isPayingOnCardTerminal = true;
    CardPaymentMenu_PopupWaiting->SetActive(true);
    CardPaymentMenu_PopupPaymentReceived->SetActive(false);
    CurrentTotalCardPaymentOnScreen_Text->Text = "$ " + MoneyText(CurrentTotalAmount);
    CanvasGroup_PaymentMenu->SetShown(false);
    CanvasGroup_CardPaymentMenu->SetShown(true);
    SetCardTerminalIsRaised(true);
    ResetCardTerminal();
}

void CashRegisterManager::SetCardTerminalIsRaised(bool isRaised) {
    Canvas_CardTerminal->SetEnabled(isRaised);
    CardTerminal_Animator->SetBool(IsInUse, isRaised);
    // Lowering leaves the priority as it is; StopUsingCashRegister resets it through
    // ReleaseCameras.
    if (isRaised) VirtualCamera_Screen->Priority = KeypadPriority;
}

bool CashRegisterManager::AcceptsAnotherKey() {
    // A full display refuses digits and the point alike, and only a reset makes room, as there is
    // no key to delete one character.
    if (CurrentAmountString_OnCardTerminal.size() >= MostCharacters) {
        RefuseOnCardTerminal();
        return false;
    }
    Play(Audio_Click_Select);
    return canUseCardTerminal;
}

void CashRegisterManager::OnClickButton_CardTerminal_Number(std::string_view symbol) {
    if (AcceptsAnotherKey()) TypeOnCardTerminal(symbol);
}

void CashRegisterManager::OnClickButton_CardTerminal_Decimal() {
    // The exchange marks the point as used in the same step as the test, so a second point clicks
    // but is not typed.
    if (AcceptsAnotherKey() && !std::exchange(hasDecimal, true)) TypeOnCardTerminal(".");
}

void CashRegisterManager::TypeOnCardTerminal(std::string_view symbol) {
    std::string& typed = CurrentAmountString_OnCardTerminal;
    // The first key replaces the placeholder instead of extending it: "0.00" and then "5" gives
    // "5". The flag is set anew because the old text, with its point, is gone.
    if (typed == Blank) {
        typed.clear();
        hasDecimal = symbol == ".";
    }
    typed += symbol;
    UpdateTotalAmountOnCardTerminal();
}

void CashRegisterManager::OnClickButton_CardTerminal_Reset() {
    Play(Audio_Click_Select2);
    if (canUseCardTerminal) ResetCardTerminal();
}

void CashRegisterManager::ResetCardTerminal() {
    CurrentAmountString_OnCardTerminal = Blank;
    hasDecimal = false;
    UpdateTotalAmountOnCardTerminal();
}

void CashRegisterManager::UpdateTotalAmountOnCardTerminal() {
    std::string& typed = CurrentAmountString_OnCardTerminal;
    // A point pressed first gives ".", which becomes "0." here, so the next 5 reads "0.5".
    if (typed.starts_with('.')) typed.insert(typed.begin(), '0');
    std::from_chars(typed.data(), typed.data() + typed.size(), CurrentTotalOnCardTerminal);
    CurrentTotalOnCardTerminal_Text->Text = "$ " + typed;
    Punch(*this, CurrentTotalOnCardTerminal_Text->Owner());
}

void CashRegisterManager::OnClickButton_CardTerminal_Confirm() {
    if (!isPayingOnCardTerminal || !canUseCardTerminal) return;
    if (CheckIfCorrectAmountInputtedByPlayer()) {
        Play(Audio_Click_Select);
        Start(EndTransaction_PaymentByCard());
    } else {
        RefuseOnCardTerminal();
    }
}

bool CashRegisterManager::CheckIfCorrectAmountInputtedByPlayer() const {
    // Compares text, not value, so the digits have to be typed just as MoneyText writes them.
    return CurrentAmountString_OnCardTerminal == MoneyText(CurrentTotalAmount);
}

void CashRegisterManager::RefuseOnCardTerminal() {
    Play(Audio_Error);
    FlashTextInRed();
}

void CashRegisterManager::FlashTextInRed() { Tween_FlashColorRed.Play(*this, CurrentTotalOnCardTerminal_Text); }

Routine CashRegisterManager::EndTransaction_PaymentByCard() {
    // Stops the keys and a second Confirm during the waits below. It also keeps UseCashRegister
    // from raising the terminal again if the player leaves and returns meanwhile.
    canUseCardTerminal = false;
    CardTerminal_Animator->SetBool(IsInUse, false);
    CardPaymentMenu_PopupWaiting->SetActive(false);
    CardPaymentMenu_PopupPaymentReceived->SetActive(true);
    co_await Seconds{0.5f};

    Play(Audio_Confirm);
    CompletePayment();
    co_await Seconds{0.4f};

    isPayingOnCardTerminal = false;
    GoToMenuWaitingForFood();
    co_await Seconds{0.5f};

    // Switched off last, so the terminal stays drawn while its animation lowers it.
    Canvas_CardTerminal->SetEnabled(false);
}

}  // namespace game
