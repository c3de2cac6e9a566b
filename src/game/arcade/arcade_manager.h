#pragma once

#include "game/player/interactive_item.h"

namespace engine {
class Canvas;
class VirtualCamera;
}  // namespace engine

namespace game {

namespace ArcadeMiniGames {
class BaseController;
class InputController;
}  // namespace ArcadeMiniGames

/// The cabinet, as something to walk up to and use.
class ArcadeMachine final : public Base_InteractiveItem {
public:
    Ref<VirtualCamera> Camera_ArcadeMachine;
    Ref<ArcadeMiniGames::InputController> InputController;
    Ref<ArcadeMiniGames::BaseController> ArcadeController;

    void OnStart() override;
    void OnInteract() override;
    void SetCameraIsEnabled(bool isEnabled);
};

/// Hands the view and the controls to a cabinet, starts its games, and gives everything back.
class ArcadeManager final : public Component {
public:
    static inline Ref<ArcadeManager> instance;

    Ref<Canvas> Canvas_ArcadeMachine;
    Ref<Object> Button_PlayAgain;

    /// Raised with true as the player steps up to the cabinet, and with false on leaving it.
    Event<bool> OnUseChanged;
    /// Kept after leaving.
    Ref<ArcadeMachine> CurrentArcadeMachine;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    void StartPlayingArcade(ArcadeMachine& arcademachine);
    void StopPlayingArcade();
    void OnClickButton_PlayAgain();
    void OnClickButton_Exit() { StopPlayingArcade(); }

private:
    void SetIsInUse(bool isInUse);
    void OnGameEnd(float score, bool newhighscore, int place);
    Routine PlayNewGame();
    Routine SendStartPulse();
    static void ShowActionButtons(bool areShown);

    Ref<ArcadeMiniGames::InputController> CurrentArcade_inputController;
    Ref<ArcadeMiniGames::BaseController> CurrentArcade_arcadeController;
    RoutineHandle newGame;
};

}  // namespace game
