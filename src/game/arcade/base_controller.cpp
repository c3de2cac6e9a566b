/*
 * Runs the cycle the cabinet games share: start screen, play, game-over sequence, high scores.
 * While activated, OnLateFrame hands each frame of play to the derived game's PlayUpdate, and
 * between games waits for a start pulse. GameOver swaps playing for gameOver, and until it clears
 * that flag neither a pulse nor Activate takes effect.
 */
#include "game/arcade/base_controller.h"

#include "engine/audio/audio.h"
#include "game/arcade/input_controller.h"
#include "game/arcade/number.h"

namespace game::ArcadeMiniGames {
namespace {

constexpr float MusicFadeSeconds = 0.75f;

}  // namespace

void BaseController::OnStart() {
    inputController = Owner().Require<InputController>();
    if (StartActivated) {
        Activate();
    } else {
        Deactivate();
    }
}

void BaseController::OnLateFrame() {
    if (!activated) return;
    if (playing) {
        PlayUpdate();
    } else if (!gameOver && inputController->ContinueStart) {
        OnStartPulse();
    }
}

// After a game it takes two pulses to play again: the first swaps the high scores for the start
// screen, the second starts.
void BaseController::OnStartPulse() {
    PlaySound(ButtonSound, 0.75f);
    if (HighscoreScreen->ActiveSelf()) {
        HighscoreScreen->SetActive(false);
        StartScreen->SetActive(true);
        return;
    }
    playing = true;
    StartScreen->SetActive(false);
    PlayField->SetActive(true);
    if (Music) Music->Play();
    Score->ResetValue();
    StartGame();
}

void BaseController::Activate() {
    if (gameOver) {
        // The handle keeps repeated calls from queuing a second wait, and lets Deactivate call
        // this one off.
        if (!activationWait) activationWait = Start(ActivateAfterGameOver());
        return;
    }
    GameContainer->SetActive(true);
    for (Object* screen : {gameOverObject, HighscoreScreen, newHiscoreObject, PlayField}) screen->SetActive(false);
    StartScreen->SetActive(true);
    activated = true;
    OnActivate();
}

Routine BaseController::ActivateAfterGameOver() {
    while (gameOver) co_await NextFrame{};
    Activate();
}

void BaseController::Deactivate() {
    activationWait.Stop();
    // The forced path has no waits and skips the score entry, so the table stays as it was.
    if (playing) Start(GameOver(true, nullptr));
    activated = false;
}

Routine BaseController::GameOver(bool forceQuit, const AudioClip* sfx) {
    playing = false;
    gameOver = true;
    if (forceQuit) {
        if (Music) Music->Stop();
    } else {
        PlaySound(sfx ? sfx : DieSound, 0.45f);
        co_await FadeOutMusic();
        gameOverObject->SetActive(true);
        // Takes the highlight off the last game's entry before EnterHiScore colours a new one.
        for (Number* entry : HiScores) entry->SetColor();
        co_await Seconds{1.25f};

        const int place = EnterHiScore(Score->Value());
        if (place > 0) {
            newHiscoreObject->SetActive(true);
            co_await Seconds{1};
        }
        OnGameEnd(float(Score->Value()), place > 0, place);
        co_await Seconds{0.75f};
    }
    OnGameOver();
    for (Object* screen : {PlayField, gameOverObject, newHiscoreObject}) screen->SetActive(false);
    HighscoreScreen->SetActive(true);
    gameOver = false;
}

Routine BaseController::FadeOutMusic() {
    if (!Music) {
        co_await Seconds{MusicFadeSeconds};
        co_return;
    }
    const float startVolume = Music->Volume;
    for (float t = 0; t < MusicFadeSeconds;) {
        t += time::Delta();
        const float left = 1 - t / MusicFadeSeconds;
        // Squaring makes the fade steep at first: halfway through, a quarter of the volume is
        // left.
        Music->Volume = startVolume * left * left;
        co_await NextFrame{};
    }
    Music->Stop();
    // Restored once silent, or the next game's music would start at the faded volume.
    Music->Volume = startVolume;
}

// Relies on a descending table. With 9999, 1337, 99, 10, a score of 500 pushes 99 down over 10 and
// returns 3. A tie ranks below the older entry, and a tie with the last gets -1.
int BaseController::EnterHiScore(int score) {
    const auto beaten = std::ranges::find_if(HiScores, [&](const Number* entry) { return entry->Value() < score; });
    if (beaten == HiScores.end()) return -1;
    // Runs from the bottom up, so that each value is copied before it is overwritten.
    for (auto entry = HiScores.end() - 1; entry != beaten; --entry) (*entry)->Set(entry[-1]->Value());
    (*beaten)->Set(score);
    (*beaten)->SetColor(NewHighScoreColor);
    return int(beaten - HiScores.begin()) + 1;
}

std::vector<int> BaseController::GetHiScores() const {
    std::vector<int> scores;
    for (const Number* entry : HiScores) scores.push_back(entry->Value());
    return scores;
}

void BaseController::SetHiScores(std::span<const int> score) {
    for (std::size_t i = 0; i < std::min(score.size(), HiScores.size()); ++i) HiScores[i]->Set(score[i]);
}

void BaseController::PlaySound(const AudioClip* clip, float volume) const {
    if (clip && Music) audio::PlayAt(clip, Music->Owner().Position(), volume);
}

}  // namespace game::ArcadeMiniGames
