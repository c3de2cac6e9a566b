/*
 * Forwards game events to the outside analytics service. The service is started once from OnStart
 * if the enabled flag is set, and each event method checks that flag and the network before it
 * records. Events that fail the check are dropped, not queued for later.
 */
#include "game/frontend/analytics_manager.h"

#include "engine/platform/application.h"
#include "engine/services/services.h"
#include "game/core/small_managers.h"

namespace game {
namespace {

AnalyticsService& Analytics() { return *OutsideServices().Analytics; }

// Called with an empty error when the start succeeded, which is not logged.
void ReportFailure(const std::string& error) {
    if (!error.empty()) log::Warning("Analytics did not start: {}", error);
}

}  // namespace

void AnalyticsManager::OnCreate() { BecomePersistentInstance(*this); }

void AnalyticsManager::OnStart() {
    if (isAnalyticsEnabled) Analytics().Start({*this, ReportFailure});
}

bool AnalyticsManager::CheckIfCanSendEventsAnalytics() const {
    return isAnalyticsEnabled && application::Facts().HasNetwork;
}

void AnalyticsManager::UserConsentWasGiven_StartDataCollection() {
    Analytics().StartDataCollection();
    ConsentWasGiven = true;
}

void AnalyticsManager::UserOptOut_StopDataCollection() {
    // Clears the flag and tests its old value in one step, so a second opt-out does nothing.
    if (std::exchange(ConsentWasGiven, false)) Analytics().StopDataCollection();
}

void AnalyticsManager::SendEvent_Section_Transition(int LastSectionNumber) const {
    if (!CheckIfCanSendEventsAnalytics()) return;
    Analytics().Record({"KZ_Section_Transition", {{"KZ_LastSectionNumber", LastSectionNumber}}});
}

void AnalyticsManager::SendEvent_Anomaly(const std::string& LastAnomaly, bool isGuessCorrect,
                                         float TimeSpentInSection) const {
    if (!CheckIfCanSendEventsAnalytics()) return;
    // The anomaly is part of the event's name: "Lamp" is recorded as "KZ_Lamp".
    Analytics().Record(
        {"KZ_" + LastAnomaly, {{"KZ_isGuessCorrect", isGuessCorrect}, {"KZ_TimeSpentInSection", TimeSpentInSection}}});
    Analytics().Flush();
}

void AnalyticsManager::Send_Event_EndGame_RetryOrQuit(bool hasPlayerRetried) const {
    if (!CheckIfCanSendEventsAnalytics()) return;
    Analytics().Record({"KZ_EndGame_RetryOrQuit", {{"hasPlayerRetried", hasPlayerRetried}}});
    Analytics().Flush();
}

}  // namespace game
