#pragma once

#include "game/arcade/base_controller.h"
#include "game/arcade/shape.h"

namespace game::ArcadeMiniGames {

/// The falling-blocks game: full rows vanish and score, and a piece with no room to enter ends it.
class FallingBlocksController final : public BaseController {
public:
    /// The top row lies above the background.
    static constexpr int GridY = 21;

    /// The piece templates.
    std::vector<Ref<Shape>> shapes;
    /// How many copies of each template are shuffled together.
    int bagSize = 3;
    int GridX = 10;
    /// Squares of side 1, stretched to the grid.
    Ref<Object> GridBG, GridBorder;
    int clearsToLevelUp = 10;
    Ref<Number> level;
    float startFallDelay = 1;
    float fallDelayMultiplier = 0.8f;
    const AudioClip* LandSound = nullptr;
    const AudioClip* ScoreSound = nullptr;

    Grid grid;
    /// The piece in play, the preview of the next and the one put aside.
    Ref<Shape> shape, nextShapeDisplay, holdShape;
    /// The templates still to come.
    std::vector<Ref<Shape>> nextShapes;
    /// Whether a hold is allowed. Like the count of rows towards the next level, it carries over into the next game.
    bool canSwitch = true;
    int levelCounter = 0;
    /// Seconds between a piece's steps.
    float fallDelay = 1;
    bool isClearingLines = false;

    void OnCreate() override;

    void CreateShapesBag();
    void SpawnShape();
    /// Clears and scores the full ones among these rows, which must ascend.
    void CheckLines(const std::vector<int>& rows);
    void AddScore(int points);
    /// Lowers everything above an empty row into it. Says whether any block moved.
    bool MoveAllDown(int startRow);
    /// Sets the fall delay for the level shown.
    void SetFallingBlocksTimeScale();

private:
    void StartGame() override;
    void PlayUpdate() override;
    void OnGameOver() override;

    void FitFieldToGrid();
    void SwitchWithHold();
    Routine ClearLines(std::vector<int> rows);

    RoutineHandle clearing;
};

}  // namespace game::ArcadeMiniGames
