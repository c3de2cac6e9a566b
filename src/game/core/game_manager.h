#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/core/prelude.h"

namespace game {

/// Runs one day: from the fade-in, through the way home opening, to the report and the next day's load.
class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;

    Ref<Object> Player, StartSpawn;
    Ref<Object> BehindCounterDesk_LookAtTarget, CustomerExitDestination, CustomerLeaveFrontDeskDestination;
    std::vector<Ref<Object>> List_TrayDisposalStations;
    /// The day report's object has a CanvasGroup.
    Ref<Object> Popup_DayReport, WarningPromptUI, Popup_GoHome, EndOfDay_PanelParent;
    Ref<Label> WarningPrompt_Text;
    Ref<Label> DayReport_TitleDayText, DayReport_TotalCustomersText, DayReport_TotalSpentText;
    Ref<Label> DayReport_TotalEarnedText, DayReport_BalanceText;
    Ref<CanvasGroup> CanvasGroup_InGameUI_Controls, CanvasGroup_InGameUI_HUDInfos;
    /// The part of the HUD that would cover the register's or the computer's screen. It goes with the controls.
    Ref<CanvasGroup> CanvasGroup_InGameUI_Notices;
    float Ads_DelayInSecBeforeNextInterstitial = 60;

    Event<> OnInitialize;
    bool canGoHome = false;
    bool Ads_CanShowInterstitial = false;
    bool Ads_CanShowInterstitial_Pause = false;

    void OnCreate() override;
    void OnStart() override;

    Routine StartGame();
    /// Opens the day's play: frees the player, and lets the customers come.
    void PreparePlayerAndUI();

    void SetCanGoHome();
    void OnEnterTrigger_GoHome();
    void OnClickButton_GoHome_YES();
    void OnClickButton_GoHome_NO();
    void OnClickButton_DayReport_OK();
    void Debug_EndOfTheDay();

    /// Replaces the warning that is showing.
    void ShowWarningPrompt(std::string text, float seconds);
    void SetCanvasInGameControls_IsShowing(bool isShowing);
    void SetCanvasInGameHUDInfos_IsShowing(bool isShowing);
    /// Frees the player, or freezes them in front of a screen with no controls and no pause button.
    void SetPlayerIsFree(bool isFree);
    void TeleportPlayerToPositionAndRotation(Vec3 position, const Quat& rotation);

    /// The paced ad of the register and the computer.
    Routine ShowInterstitial();
    /// Starts that, where ads are wanted at all.
    void StartInterstitialIfWanted();
    bool Get_Ads_CanShowInterstitial_Pause() const { return Ads_CanShowInterstitial_Pause; }
    void SetAds_CanShowInterstitial_Pause_ToTrue() { Ads_CanShowInterstitial_Pause = true; }

    static std::string GetCorrect_CurrentDay_String();

private:
    Routine Initialize();
    Routine StartDay();
    Routine StartOrdersAndCustomers();
    Routine ShowPopupDayReport();
    Routine EndOfDay();
    Routine RunWarningPrompt(std::string text, float seconds);
    void TeleportPlayerToStart();
    void SetControlsAndPauseAreShowing(bool areShowing);

    RoutineHandle Coroutine_ShowWarningPrompt;
    bool isReportStarted = false;
};

}  // namespace game
