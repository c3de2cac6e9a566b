/*
 * Leads from the end of one day to the start of the next: a banner says that the player may leave,
 * a question asks for a yes, a report sums up the money, and its OK saves and loads the game scene
 * again. canGoHome lets the question open, and isReportStarted lets the report run once. The
 * player is held from the question onward, and answering no gives back control.
 */
#include "engine/text/localization.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/core/loading_screen_manager.h"
#include "game/core/money.h"
#include "game/core/player_data_manager.h"
#include "game/orders/orders_manager.h"

namespace game {

void GameManager::SetCanGoHome() {
    if (std::exchange(canGoHome, true)) return;
    EndOfDay_PanelParent->SetActive(true);
    AudioManager::instance->EndOfDay->Play();

    auto& panel = EndOfDay_PanelParent->Require<RectTransform>();
    // The panel's resting place is the tween's target, so it is read before the panel is moved two
    // widths to the left. The slide takes 0.4 s and the shrinking from 1.4 to 1 the next 0.4 s.
    tween::To(*this, panel, &RectTransform::AnchoredPosition, panel.AnchoredPosition, 0.4f);
    tween::Scale(*this, *EndOfDay_PanelParent, 1, 0.4f).Delayed(0.4f);
    panel.AnchoredPosition.x -= 2 * panel.Size().x;
    EndOfDay_PanelParent->SetLocalScale(1.4f);
}

void GameManager::OnEnterTrigger_GoHome() {
    if (!canGoHome) return ShowWarningPrompt(Translate("WarningPrompt_YOU_CANT_GO_HOME_YET"), 4);
    // Once the report has begun the question must not come back, since a no would free the player
    // in the middle of it.
    if (isReportStarted) return;
    SetPlayerIsFree(false);
    Popup_GoHome->SetActive(true);
    AudioManager::instance->PopupShow->Play();
    EndOfDay_PanelParent->SetActive(false);
}

void GameManager::OnClickButton_GoHome_NO() {
    AudioManager::instance->Click_Select->Play();
    Popup_GoHome->SetActive(false);
    SetPlayerIsFree(true);
    EndOfDay_PanelParent->SetActive(true);
}

void GameManager::OnClickButton_GoHome_YES() {
    AudioManager::instance->Click_Select->Play();
    Popup_GoHome->SetActive(false);
    Start(ShowPopupDayReport());
}

void GameManager::Debug_EndOfTheDay() {
    SetControlsAndPauseAreShowing(false);
    Start(ShowPopupDayReport());
}

Routine GameManager::ShowPopupDayReport() {
    if (std::exchange(isReportStarted, true)) co_return;
    SetCanvasInGameHUDInfos_IsShowing(false);
    co_await Seconds{1};

    const PlayerDataManager& data = *PlayerDataManager::instance;
    const float balance = data.CurrentMoneyEarned_ForTheDay - data.CurrentMoneySpent_ForTheDay;
    DayReport_TitleDayText->Text = Translate("EndOfDay_REPORT") + " : " + GetCorrect_CurrentDay_String();
    DayReport_TotalCustomersText->Text =
        std::to_string(OrdersManager::instance->GetCurrentList_CustomerOrderForTheDay_Count());
    DayReport_TotalEarnedText->Text = "$ " + MoneyText(data.CurrentMoneyEarned_ForTheDay);
    DayReport_TotalSpentText->Text = "$ " + MoneyText(data.CurrentMoneySpent_ForTheDay);
    DayReport_BalanceText->Text = "$ " + MoneyText(balance);
    // Judged in whole cents, so a tiny float remainder does not count as a gain. 50.00 earned and
    // 50.00 spent gives 0, which is shown in red.
    DayReport_BalanceText->Color = Cents(balance) > 0 ? color::Green : color::Red;

    Popup_DayReport->Require<CanvasGroup>().BlocksRaycasts = false;
    PopIn(*this, *Popup_DayReport);
    AudioManager::instance->PopupShow->Play();
    co_await Seconds{0.2f};
    Popup_DayReport->Require<CanvasGroup>().BlocksRaycasts = true;
}

void GameManager::OnClickButton_DayReport_OK() {
    AudioManager::instance->Click_Confirm->Play();
    // A second click on OK would start EndOfDay again and skip a day.
    Popup_DayReport->Require<CanvasGroup>().BlocksRaycasts = false;
    PopOut(*this, *Popup_DayReport, *Popup_DayReport);
    Start(EndOfDay());
}

Routine GameManager::EndOfDay() {
    co_await Seconds{0.5f};
    // Raised before the save, so finishing day 3 stores 4. The save in turn must come before
    // LoadGameScene, because SaveAllData does nothing while the loading screen is up.
    ++GlobalVariablesManager::CurrentDayNumber;
    PlayerDataManager::instance->SaveAllData(true);
    co_await NextFrame{};
    LoadingScreenManager::instance->LoadGameScene();
}

}  // namespace game
