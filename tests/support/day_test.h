#pragma once

#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/core/loading_screen_manager.h"
#include "game/customers/customers_manager.h"
#include "support/game_test.h"

/// For tests of the way from scene to scene and from day to day.
class DayTest : public GameTest {
protected:
    static int Day() { return game::GlobalVariablesManager::CurrentDayNumber; }

    /// Until the scene change is over and the day's first customer has come.
    void AwaitTrade() {
        Frames(2);
        ASSERT_TRUE(AdvanceUntil([] {
            return !game::LoadingScreenManager::instance->GetIsInLoadingScreen() && game::CustomersManager::instance &&
                   !game::CustomersManager::instance->List_CurrentCustomersSpawned.empty();
        }));
    }

    void OpenDay(int day) {
        SaveDay(day);
        Launch();
        AwaitTrade();
    }

    void Pause() { host.Device.IsMobile ? Click("icon_pause") : Tap(engine::Key::P); }

    void WalkIntoTheWayHome() {
        const engine::Vec3 gate = engine::scene::TryFind("GoHomeTrigger")->Position();
        for (const float before : {2.0f, 0.3f}) {
            game::GameManager::instance->TeleportPlayerToPositionAndRotation({gate.x - before, 0, gate.z},
                                                                             {1, 0, 0, 0});
            Frames(5);
        }
    }

    /// Up to the press of the report's button.
    void GoHome() {
        game::GameManager::instance->SetCanGoHome();
        WalkIntoTheWayHome();
        Click("Button_YES");
        Click("EndOfDay_NEXT_DAY");
    }
};
