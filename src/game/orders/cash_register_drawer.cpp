/*
 * Runs the change drawer: each press on a compartment sends a bill or coin from its pool flying to
 * the dish and adds it to the change given. The sum is compared with the change due in whole
 * cents, and a match lets the player confirm. Confirming returns the pieces to their pools, closes
 * the drawer and completes the payment. Most steps act only in the isInChangeDrawerMenu state, so
 * GoToMenuChange sets it before the scene is prepared.
 */
#include <glm/ext/quaternion_common.hpp>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/debug_manager.h"
#include "game/core/money.h"
#include "game/core/pool_manager.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/register_parts.h"

namespace game {
namespace {

// Above the 100 that the screen's camera keeps while the register is in use.
constexpr int DrawerPriority = 200;
constexpr int PileHeights = 4;
/// Degrees either way.
constexpr float CoinTilt = 20;
constexpr AnimatorParameter IsOpen = "isOpen";

}  // namespace

void CashRegisterManager::GoToMenuChange() {
    SetIsUsingRegisterDrawer(true);
    bills = coins = {};
    CanvasGroup_DrawerMenu->SetShown(true);
    CanvasGroup_PaymentMenu->SetShown(false);
    CanvasGroup_MainMenu->SetShown(false);
    // Has to come before InitializeChangeDrawerScene, which may confirm at once when the register
    // is skipped; the confirmation does nothing in another state.
    CurrentCashRegisterState = CashRegisterState::isInChangeDrawerMenu;
    VirtualCamera_TakePayment->Priority = 0;
    InitializeChangeDrawerScene();
}

// Split from GoToMenuChange because UseCashRegister calls it too, when the player comes back to an
// open drawer. The piles and the change already given are then kept.
void CashRegisterManager::InitializeChangeDrawerScene() {
    VirtualCamera_Drawer->Priority = DrawerPriority;
    CanvasDrawer3D_Buttons->SetActive(true);
    SetAllChangeDrawersInteractionsAreEnabled(true);
    if (IsSkipped()) OnClickButton_ConfirmChangeGiven();
}

void CashRegisterManager::SetIsUsingRegisterDrawer(bool isOpen) {
    CanvasDrawer3D_Buttons->SetActive(isOpen);
    CashRegister_Animator->SetBool(IsOpen, isOpen);
    CashRegisterDrawer_Content->SetActive(isOpen);
    Play(isOpen ? Audio_CashRegister_Open : Audio_CashRegister_Close);
}

void CashRegisterManager::SetAllChangeDrawersInteractionsAreEnabled(bool areEnabled) {
    for (ChangeDrawer* compartment : List_ChangeDrawer) compartment->SetIsEnabled(areEnabled);
}

std::string CashRegisterManager::ChangePoolTag(float value) { return "Change " + MoneyText(value); }

void CashRegisterManager::GiveChange(float ChangeGivenValue, const ChangeDrawer& CurrentChangeDrawer) {
    if (!IsAt(CashRegisterState::isInChangeDrawerMenu)) return;
    const Vec3 from = CurrentChangeDrawer.Owner().Position();
    Object* piece = PoolManager::instance->SpawnFromPool(ChangePoolTag(ChangeGivenValue), from, Euler(90, 0, 0));
    // Without a piece nothing is counted, so the sum matches what lies on the dish.
    if (!piece) return;

    const bool isBill = ChangeGivenValue >= 1;
    // Uses the height before GetTarget_GiveChange_EndAnimation advances it. Successive bills lie
    // 0, 0.0001, 0.0002 and 0.0003 up and then start at 0 again, which keeps neighbours from
    // sharing one plane. Coins lie 0.001 higher.
    const float lift = isBill ? float(bills.Height) * 0.0001f : float(coins.Height) * 0.0001f + 0.001f;
    const Vec3 to = GetTarget_GiveChange_EndAnimation(isBill).Position() + axis::Up * lift;
    tween::Move(*this, *piece, from + axis::Up * (isBill ? 0.08f : 0.15f), 0.15f);
    // Waits 0.2 so that the rise of 0.15 is over before the flight to the dish begins.
    tween::Move(*this, *piece, to, 0.3f).Delayed(0.2f).Eased(Ease::Linear);
    tween::LocalRotate(*this, *piece, LandedRotation(*piece, isBill), 0.3f).Delayed(0.3f);

    List_AllCurrentChangesGiven.push_back(piece);
    // Goes through whole cents so that float errors do not build up: 1.10 and 0.25 make 135 cents,
    // stored as 1.35.
    CurrentChangeGiven = float(Cents(CurrentChangeGiven + ChangeGivenValue)) / 100;
    Play(isBill ? Audio_Change_DollarBill : Audio_Change_Coin);
    UpdateChangeAmount();
}

// Flat, face up. A bill lands any way round; a coin with its figure the right way up for the player, more or less.
Quat CashRegisterManager::LandedRotation(const Object& piece, bool isBill) const {
    if (isBill) return Euler(90, 0, Random().Float(0, 360));
    const Vec3 view = VirtualCamera_Drawer->Owner().Forward();
    // The heading of the camera's view: 0 degrees along z, 90 along x.
    const float away = glm::degrees(std::atan2(view.x, view.z));
    const Quat landed = Euler(90, away + Random().Float(-CoinTilt, CoinTilt), 0);
    // The tween turns the piece in its parent's space, while landed is meant for the world, so the
    // parent's rotation is taken out first. For a unit quaternion the conjugate is the inverse.
    return piece.Parent() ? glm::conjugate(piece.Parent()->Rotation()) * landed : landed;
}

Object& CashRegisterManager::GetTarget_GiveChange_EndAnimation(bool isBill) {
    Pile& pile = isBill ? bills : coins;
    const auto& targets = isBill ? List_TargetEnd_ChangeAnimation_DollarBills : List_TargetEnd_ChangeAnimation_Coins;
    // Advances before use: with three targets the pieces go to 1, 2, 0, 1. The list must not be
    // empty, or this divides by zero.
    pile.Target = (pile.Target + 1) % int(targets.size());
    pile.Height = (pile.Height + 1) % PileHeights;
    return *targets[pile.Target];
}

// Nothing given is exact when nothing is due. Too much is as wrong as too little, and only a reset
// takes it back.
bool CashRegisterManager::IsChangeExact() const { return Cents(CurrentChangeGiven) == Cents(CurrentChangeToGive); }

void CashRegisterManager::UpdateChangeAmount() {
    ReceivedMoney_Text->Text = "$" + MoneyText(CurrentReceivedMoney);
    ChangeToGive_Text->Text = "$" + MoneyText(CurrentChangeToGive);
    Label& given = *CurrentChangeGiven_Text;
    given.Text = "$" + MoneyText(CurrentChangeGiven);
    // A red flash that is still running would otherwise overwrite the colour set next.
    tween::StopAll(given);
    given.Color = IsChangeExact() ? color::Green : OriginalColor_CurrentGivenChangeText;
    Punch(*this, given.Owner());
}

void CashRegisterManager::OnClickButton_ResetChange() {
    Play(Audio_Click_Select);
    Play(Audio_Change_Reset);
    ResetChange();
}

void CashRegisterManager::ResetChange() {
    CurrentChangeGiven = 0;
    UpdateChangeAmount();
    // The list is emptied as it is taken over, so no piece can be returned twice.
    for (Object* piece : std::exchange(List_AllCurrentChangesGiven, {})) {
        PoolManager::instance->ReparentToPools(piece->Require<Pooled>().Tag, *piece);
    }
}

void CashRegisterManager::OnClickButton_ConfirmChangeGiven() {
    if (!IsAt(CashRegisterState::isInChangeDrawerMenu)) return;
    Play(Audio_Click_Select);
    if (IsChangeExact() || IsSkipped() || DebugManager::IsOn(&DebugManager::AutoGiveCorrectChangeOnConfirmOrder)) {
        EndTransaction_PaymentByBills();
        return;
    }
    Play(Audio_Error);
    tween::To(*this, *CurrentChangeGiven_Text, &Label::Color, color::Red, 0.05f).Then([this] {
        tween::To(*this, *CurrentChangeGiven_Text, &Label::Color, OriginalColor_CurrentGivenChangeText, 0.05f);
    });
}

void CashRegisterManager::EndTransaction_PaymentByBills() {
    // Checked again because Debug_EndTransaction comes here without passing the confirm button.
    if (!IsAt(CashRegisterState::isInChangeDrawerMenu)) return;
    ResetChange();
    SetIsUsingRegisterDrawer(false);
    VirtualCamera_Drawer->Priority = 0;
    CompletePayment();
    GoToMenuWaitingForFood();
}

}  // namespace game
