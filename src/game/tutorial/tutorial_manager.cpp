/*
 * Runs the tutorial's welcome and lets its steps wait for game events. StartTutorial disables the
 * cash register and the sauce bottles and shows the welcome; its OK button closes that, prepares
 * the player and the interface, and calls BeginSteps. A step given to WaitFor or
 * WaitForFinishedBurger is held in waitingSteps until a matching event makes Take run it. The hint
 * about refilling containers stands apart from the welcome and is remembered in the saves once a
 * refill is finished.
 */
#include "game/tutorial/tutorial_manager.h"

#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/saves.h"
#include "game/kitchen/burger.h"
#include "game/kitchen/dressing.h"
#include "game/management/delivery_package.h"
#include "game/orders/cash_register_manager.h"

namespace game {
namespace {

constexpr std::string_view RefillHintKey = "AlreadyShownTutorial_RefillContainer_WithDeliveryPackage";

// Extra ingredients do not matter, and empty entries in the list are skipped.
bool IsBasicBurger(const BurgerToServe& burger) {
    const auto holds = [&](ItemType kind) {
        return std::ranges::any_of(burger.List_CurrentIngredientInBurger,
                                   [kind](const Base_Grab* item) { return item && item->ItemType == kind; });
    };
    return holds(ItemType::Buns) && holds(ItemType::Beef_Patty) && holds(ItemType::SauceKetchup);
}

}  // namespace

void TutorialManager::OnStart() {
    Tutorial_Welcome->BlocksRaycasts = false;
    // Each arrow is switched off by itself as well as the group, so that StartTutorial can switch
    // the group on without showing them all.
    for (const auto& arrow : Grp_ArrowsTutorial->Children()) arrow->SetActive(false);
    for (Object* part : {Canvas_Tutorial, Grp_ArrowsTutorial, Tutorial_CashRegister_NewOrder,
                         Tutorial_CashRegister_BasicBurger, Tutorial_CashRegister_ConfirmOrder}) {
        part->SetActive(false);
    }
    Tutorial_Welcome->Owner().SetActive(false);
}

void TutorialManager::StartTutorial() {
    BlockCashRegister_OtherButtons = BlockCashRegisterUse = true;
    Grp_ArrowsTutorial->SetActive(true);
    CashRegisterManager::instance->SetCashRegisterIsEnabled(false);
    SetSauceBottlesAreEnabled(false);
    Start(ShowWelcome());
}

void TutorialManager::StopTutorial() { Grp_ArrowsTutorial->SetActive(false); }

Routine TutorialManager::ShowWelcome() {
    co_await Seconds{1};
    AudioManager::instance->PopupShow->Play();
    Canvas_Tutorial->SetActive(true);
    // Keeps the designed opacity as the fade's target and clears the colour before the object is
    // shown, so that it does not flash up at full strength.
    const float opacity = std::exchange(BlockInteraction->Color, color::Clear).a;
    BlockInteraction->Owner().SetActive(true);
    tween::Fade(*this, *BlockInteraction, opacity, 0.2f);
    PopIn(*this, Tutorial_Welcome->Owner());
    co_await Seconds{0.3f};
    // Takes clicks only now, after the pop-in has had its time.
    Tutorial_Welcome->BlocksRaycasts = true;
}

void TutorialManager::OnClickButton_Tutorial_Welcome_OK() {
    AudioManager::instance->Click_Select->Play();
    Start(CloseWelcome());
}

Routine TutorialManager::CloseWelcome() {
    // Comes first so that a second click on OK cannot start this routine again and begin the steps
    // twice.
    Tutorial_Welcome->BlocksRaycasts = false;
    PopOut(*this, Tutorial_Welcome->Owner(), Tutorial_Welcome->Owner());
    tween::Fade(*this, *BlockInteraction, 0, 0.2f).Then([this] { BlockInteraction->Owner().SetActive(false); });
    co_await Seconds{0.5f};
    GameManager::instance->PreparePlayerAndUI();
    BeginSteps();
}

void TutorialManager::SetSauceBottlesAreEnabled(bool areEnabled) {
    for (Base_InteractiveItem* bottle : ListSauceBottles) {
        if (bottle) bottle->SetIsEnabled(areEnabled);
    }
}

void TutorialManager::SetGrillArrowsAreShown(bool areShown) {
    Arrow_Grill_Left->SetActive(areShown);
    Arrow_Grill_Right->SetActive(areShown);
}

bool TutorialManager::IsFinishedBurgerOnTheBoard() const {
    const BurgerToServe* burger = DressingBurgerManager::instance->CurrentBurgerToServe;
    return burger && IsBasicBurger(*burger) &&
           IsWaitingFor(&TutorialManager::Event_OnTakeBurgerToServe_FromDressingZone);
}

// Despite its name, this leaves the arrow showing while a finished burger lies on the board and
// the step for taking it is still awaited.
void TutorialManager::HideDressingZoneArrow() { Arrow_DressingZone->SetActive(IsFinishedBurgerOnTheBoard()); }

// The listener stays on the event after the step has run, but Take then finds nothing in
// waitingSteps and does nothing. One step may wait for several events: the first to come runs it.
void TutorialManager::WaitFor(Event<>& event, Step step) {
    waitingSteps.push_back(step);
    event.Add(*this, [this, step] { Take(step); });
}

void TutorialManager::WaitFor(Event<ItemType>& event, ItemType kind, Step step) {
    waitingSteps.push_back(step);
    event.Add(*this, [this, kind, step](ItemType raised) {
        if (raised == kind) Take(step);
    });
}

void TutorialManager::WaitForFinishedBurger(Step step) {
    waitingSteps.push_back(step);
    DressingBurgerManager::instance->Action_OnTakeBurgerToServe_FromDressingZone.Add(
        *this, [this, step](BurgerToServe& burger) {
            if (IsBasicBurger(burger)) Take(step);
        });
}

bool TutorialManager::IsWaitingFor(Step step) const { return std::ranges::count(waitingSteps, step) > 0; }

void TutorialManager::Take(Step step) {
    // Erased before it runs, so that a step can register itself again. The erase removes every
    // copy, so a step listed twice still runs once.
    if (std::erase(waitingSteps, step) > 0) (this->*step)();
}

void TutorialManager::RegisterEventsForTutorial_RefillContainer_WithDeliveryPackage() {
    AlreadyShownTutorial_RefillContainer_WithDeliveryPackage = Saves().Load(RefillHintKey, false);
    if (AlreadyShownTutorial_RefillContainer_WithDeliveryPackage) return;
    // Added directly, not through WaitFor, because the prompt is to return at each grab until a
    // refill has been finished.
    DeliveryPackage::Action_OnGrab_DeliveryPackage.Add(*this, &TutorialManager::Event_OnGrab_DeliveryPackage);
    WaitFor(DeliveryPackage::Action_OnFinishedRefill,
            &TutorialManager::Event_OnFinish_RefillContainer_WithDeliveryPackage);
}

void TutorialManager::Event_OnGrab_DeliveryPackage() {
    if (AlreadyShownTutorial_RefillContainer_WithDeliveryPackage) return;
    GameManager::instance->ShowWarningPrompt(Translate("Warning_KEEP_HOLDING_TO_REFILL"), 8);
}

void TutorialManager::Event_OnFinish_RefillContainer_WithDeliveryPackage() {
    // The flag silences the prompt at once, and the saved value keeps both listeners from being
    // added when this is next set up.
    AlreadyShownTutorial_RefillContainer_WithDeliveryPackage = true;
    Saves().Save(RefillHintKey, true);
}

}  // namespace game
