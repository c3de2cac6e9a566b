/*
 * Declares the component through which game code reports its analytics events and passes on the
 * player's consent.
 */
#pragma once

#include "game/core/prelude.h"

namespace game {

/// Starts the analytics service, and sends it events while there is a connection.
class AnalyticsManager : public Component {
public:
    static inline Ref<AnalyticsManager> instance;

    // Must be set before OnStart, which decides there whether to start the service; setting it
    // later lets events through without starting it.
    bool isAnalyticsEnabled = false;
    // Remembers that collection was started, so an opt-out knows whether to stop it.
    bool ConsentWasGiven = false;

    void OnCreate() override;
    void OnStart() override;

    bool GetIsAnalyticsEnabled() const { return isAnalyticsEnabled; }
    bool CheckIfCanSendEventsAnalytics() const;
    void UserConsentWasGiven_StartDataCollection();
    void UserOptOut_StopDataCollection();

    void SendEvent_TestEvent() const { CheckIfCanSendEventsAnalytics(); }
    void SendEvent_Section_Transition(int LastSectionNumber) const;
    void SendEvent_Anomaly(const std::string& LastAnomaly, bool isGuessCorrect, float TimeSpentInSection) const;
    void Send_Event_EndGame_RetryOrQuit(bool hasPlayerRetried) const;
};

}  // namespace game
