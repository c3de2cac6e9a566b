/*
 * Keeps money, experience and level in memory and mirrors them on the HUD. A payment goes to
 * CurrentMoney at once but reaches CurrentMoneyToSave, the amount that is written, only through
 * UpdateMoneyToSave, while a purchase is taken from both. Experience goes from AddExp through
 * CalculateExp to the bar, and a new level ends in Action_OnUpdateLevel.
 */
#include "game/core/player_data_manager.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/money.h"
#include "game/core/saves.h"
#include "game/core/small_managers.h"
#include "game/frontend/options_manager.h"

namespace game {
namespace {

/// Keeps the error of float sums from adding up over the days.
float ToWholeCents(float dollars) { return float(double(Cents(dollars)) / 100); }

}  // namespace

void PlayerDataManager::OnCreate() {
    if (!instance) instance = this;
}

void PlayerDataManager::OnStart() {
    OptionsManager::instance->Action_OnChangeLanguage.Add(*this, &PlayerDataManager::Update_CurrentDay_Text);
}

void PlayerDataManager::AddMoney(float amount) {
    CurrentMoney = ToWholeCents(CurrentMoney + amount);
    CurrentMoneyEarned_ForTheDay = ToWholeCents(CurrentMoneyEarned_ForTheDay + amount);
    UpdateMoneyText();
}

// With 100 in hand, of which 80 may be saved, a purchase of 30 leaves 70 and 50.
void PlayerDataManager::RemoveMoney(float amount) {
    CurrentMoney = ToWholeCents(CurrentMoney - amount);
    CurrentMoneySpent_ForTheDay = ToWholeCents(CurrentMoneySpent_ForTheDay + amount);
    UpdateMoneyText();
    // Not CurrentMoney, which may hold the payment for an order that a reload would bring, and pay for, again.
    CurrentMoneyToSave = ToWholeCents(CurrentMoneyToSave - amount);
}

void PlayerDataManager::AddExp(float amount) {
    CurrentRestaurantExp += amount;
    // Written at once, not with the next full save, and only on the first gain.
    if (!std::exchange(hasPlayedEnoughForContinue, true)) Saves().Save(Key_hasPlayedEnoughForContinue, true);
    Update_EXP_Progress_And_Text(CalculateExp());
}

// Carries the rest over: 950 + 100 is 1050, which gives a level and leaves 50. One call grants one
// level, which is enough as long as a single gain is at most 1000.
bool PlayerDataManager::CalculateExp() {
    if (CurrentRestaurantExp < CurrentMaxExpForNextLevel) return false;
    CurrentRestaurantExp -= CurrentMaxExpForNextLevel;
    ++CurrentRestaurantLevel;
    return true;
}

void PlayerDataManager::UpdateMoneyText() {
    CurrentMoney_Text->Text = MoneyText(CurrentMoney);
    Punch(*this, CurrentMoney_Text->Owner());
}

void PlayerDataManager::Update_EXP_Progress_And_Text(bool isLevelingUp) {
    const auto fillTo = [this](float amount, float seconds) {
        return tween::To(*this, *FillAmount_ProgressExp, &Image::FillAmount, amount, seconds);
    };
    const float target = ExtensionMethods::Remap(CurrentRestaurantExp, 0, CurrentMaxExpForNextLevel, 0, 1);

    // A gain that takes over the bar while it runs up to a new level must still announce that level.
    isLevelUpShowing |= isLevelingUp;
    if (!isLevelUpShowing) {
        fillTo(target, 0.5f);
        return;
    }
    // The bar first runs full, then the level text changes, and only then does the bar start from
    // empty towards the rest. With 50 left over it stops at 0.05.
    fillTo(1, 0.25f).Eased(Ease::Linear).Then([=, this] {
        isLevelUpShowing = false;
        Update_Level_Text(true);
        FillAmount_ProgressExp->FillAmount = 0;
        fillTo(target, 0.25f);
    });
}

void PlayerDataManager::Update_Level_Text(bool isLevelingUp) {
    CurrentRestaurantLevel_Text->Text = fmt::format("LVL {}", CurrentRestaurantLevel);
    if (isLevelingUp) {
        Object& label = CurrentRestaurantLevel_Text->Owner();
        tween::Scale(*this, label, 1.1f, 0.4f).Then([this, &label] { tween::Scale(*this, label, 1, 0.3f); });
        AudioManager::instance->LevelUp->Play();
    }
    // Raised on loading too, where isLevelingUp is false, so listeners learn the level without the
    // sound and the bounce.
    Action_OnUpdateLevel();
}

void PlayerDataManager::Update_CurrentDay_Text() {
    CurrentDay_Text->Text = GameManager::GetCorrect_CurrentDay_String();
}

}  // namespace game
