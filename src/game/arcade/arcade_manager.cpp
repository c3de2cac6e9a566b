/*
 * Takes the player into a cabinet's game and out again. Interacting with a machine makes it the
 * current one, activates its controller, switches camera, movement and interaction over, and
 * starts a routine that begins the game by pulsing the start input. The end of a game offers
 * another round, which runs the same routine again. StopPlayingArcade undoes all this and relies
 * on the current machine and controllers still being set.
 */
#include "game/arcade/arcade_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "game/arcade/base_controller.h"
#include "game/arcade/input_controller.h"
#include "game/core/global_variables.h"
#include "game/player/player_manager.h"
#include "game/player/simple_interact_manager.h"

namespace game {

void ArcadeMachine::OnStart() {
    Base_InteractiveItem::OnStart();
    SetCameraIsEnabled(false);
}

void ArcadeMachine::OnInteract() { ArcadeManager::instance->StartPlayingArcade(*this); }

void ArcadeMachine::SetCameraIsEnabled(bool isEnabled) { Camera_ArcadeMachine->Priority = isEnabled ? 100 : 0; }

void ArcadeManager::OnStart() {
    Canvas_ArcadeMachine->SetEnabled(false);
    Button_PlayAgain->SetActive(false);
}

void ArcadeManager::StartPlayingArcade(ArcadeMachine& arcademachine) {
    // These must be set first, since SetIsInUse and the routine read them instead of taking the
    // machine as an argument.
    CurrentArcadeMachine = arcademachine;
    CurrentArcade_arcadeController = arcademachine.ArcadeController;
    CurrentArcade_inputController = arcademachine.InputController;
    CurrentArcade_inputController->UseMobileInput = GlobalVariablesManager::IsOnPhone();
    CurrentArcade_arcadeController->Activate();
    CurrentArcade_arcadeController->OnGameEnd.Add(*this, &ArcadeManager::OnGameEnd);
    SetIsInUse(true);
    newGame = Start(PlayNewGame());
}

void ArcadeManager::StopPlayingArcade() {
    // Stopped first, or the routine could still send a pulse or show the action buttons after the
    // player has left.
    newGame.Stop();
    CurrentArcade_arcadeController->Deactivate();
    CurrentArcade_arcadeController->OnGameEnd.Remove(*this, &ArcadeManager::OnGameEnd);
    Button_PlayAgain->SetActive(false);
    SetIsInUse(false);
    ShowActionButtons(false);
}

void ArcadeManager::SetIsInUse(bool isInUse) {
    CurrentArcadeMachine->SetIsEnabled(!isInUse);
    CurrentArcadeMachine->SetCameraIsEnabled(isInUse);
    PlayerManager::instance->SetPlayerMovement(!isInUse);
    SimpleInteractManager::instance->SetIsInteractionEnabled(!isInUse);
    Canvas_ArcadeMachine->SetEnabled(isInUse);
    CurrentArcade_inputController->SetInUse(isInUse);
    OnUseChanged(isInUse);
}

void ArcadeManager::OnClickButton_PlayAgain() {
    // Hidden at once, so that a second click cannot start another routine beside this one.
    Button_PlayAgain->SetActive(false);
    newGame = Start(PlayNewGame());
}

Routine ArcadeManager::PlayNewGame() {
    log::Debug("Start Game!");
    // The cabinet is deaf to pulses until its game-over sequence has ended.
    const auto game = CurrentArcade_arcadeController;
    while (game->gameOver || !game->activated) co_await NextFrame{};
    // With the high score screen still up, it takes two pulses a second apart: one for that screen
    // and one for the new game.
    if (game->HighscoreScreen->ActiveSelf()) co_await SendStartPulse();
    co_await Seconds{1};
    co_await SendStartPulse();
    ShowActionButtons(true);
}

Routine ArcadeManager::SendStartPulse() {
    // Stays set across one frame change, so that code polling the input each frame can see it.
    CurrentArcade_inputController->ContinueStart = true;
    co_await NextFrame{};
    CurrentArcade_inputController->ContinueStart = false;
}

void ArcadeManager::ShowActionButtons(bool areShown) {
    SimpleInteractManager& interaction = *SimpleInteractManager::instance;
    interaction.Button_Interact->Owner().SetActive(areShown);
    interaction.isButtonInteractShowing = areShown;
    interaction.Set_Button_InteractAlt_IsShowing(areShown);
}

void ArcadeManager::OnGameEnd(float score, bool newhighscore, int place) {
    log::Debug("GameEnd !");
    log::Debug("Score = {}", score);
    if (newhighscore) log::Debug("You got a new HighScore! Placement: {}, score: {}", place, score);
    // A player who left and came back in time has a new game coming already.
    if (!newGame) Button_PlayAgain->SetActive(true);
}

}  // namespace game
