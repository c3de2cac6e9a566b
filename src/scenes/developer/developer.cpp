/*
 * Builds a restaurant without a running day for developers' scenes, and gives labels a text that
 * is read anew every frame.
 */
#include "scenes/developer/developer.h"

#include "game/core/fade_manager.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/core/player_data_manager.h"
#include "game/devtools/test_scene.h"
#include "game/frontend/pause_manager.h"

namespace scenes {
namespace {

class Reading final : public Component {
public:
    Ref<Label> Shown;
    std::function<const char*()> Read;

    // The pointer is copied into the label at once, but must be valid until then; string literals
    // are.
    void OnLateFrame() override { Shown->Text = Read(); }
};

}  // namespace

GameScene BuildIdleRestaurant() {
    const GameScene scene = BuildGameScene();
    scene.Manager<TestSceneManager>();
    auto& day = scene.Manager<GameManager>();
    // A day starts by itself only while there is no game state.
    GlobalVariablesManager::CurrentGameState = GameState::InGame;
    // Put off until the manager initializes, because the steps use the instances of other
    // managers. They do what the start of a day would otherwise do: load the data, fade in and
    // show the controls.
    day.OnInitialize.Add(day, [&day] {
        PlayerDataManager::instance->LoadPlayerData();
        FadeManager::instance->Start_FirstFadeToWhite();
        PauseManager::instance->SetButtonPauseIsShowing(true);
        day.SetCanvasInGameControls_IsShowing(true);
    });
    return scene;
}

void ShowReading(Label& label, std::function<const char*()> read) {
    auto& reading = label.Owner().Add<Reading>();
    reading.Shown = label;
    reading.Read = std::move(read);
}

}  // namespace scenes
