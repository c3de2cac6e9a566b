#pragma once

#include <span>
#include <vector>

#include "game/core/prelude.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace game::ArcadeMiniGames {

class InputController;
class Number;

/// The final score, whether it entered the table, and its place counted from 1, or -1.
using GameEndAction = Event<float, bool, int>;

/// What every cabinet game shares: its screens, the start pulse (ContinueStart of the input on the same object), the
/// game-over sequence and the high-score table, which lives in its displays and is never saved.
class BaseController : public Component {
public:
    Ref<Object> GameContainer, gameOverObject, newHiscoreObject, PlayField, StartScreen, HighscoreScreen;
    /// The best first.
    std::vector<Ref<Number>> HiScores;
    Color NewHighScoreColor{0.18f, 1, 0, 1};
    Ref<Number> Score;
    const AudioClip* ButtonSound = nullptr;
    const AudioClip* DieSound = nullptr;
    Ref<AudioSource> Music;
    bool StartActivated = false;

    /// Not raised for a game that Deactivate cuts short.
    GameEndAction OnGameEnd;
    Ref<InputController> inputController;
    bool activated = false;
    bool playing = false;
    /// While the game-over sequence runs.
    bool gameOver = false;

    void OnStart() override;
    /// Late, so that it sees a pulse that a button or a routine raised in the same frame.
    void OnLateFrame() override;

    /// Shows the start screen, as soon as no game-over sequence runs.
    void Activate();
    /// Ends a running game without a score, and calls off an activation that is waiting.
    void Deactivate();
    Routine GameOver(bool forceQuit, const AudioClip* sfx);

    std::vector<int> GetHiScores() const;
    void SetHiScores(std::span<const int> score);

protected:
    virtual void OnActivate() {}
    virtual void StartGame() = 0;
    virtual void PlayUpdate() = 0;
    virtual void OnGameOver() = 0;

    void PlaySound(const AudioClip* clip, float volume) const;

private:
    void OnStartPulse();
    Routine ActivateAfterGameOver();
    Routine FadeOutMusic();
    /// Returns the place taken, or -1.
    int EnterHiScore(int score);

    RoutineHandle activationWait;
};

}  // namespace game::ArcadeMiniGames
