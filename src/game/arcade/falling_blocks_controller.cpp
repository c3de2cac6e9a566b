/*
 * Plays falling blocks on top of the shared game cycle. PlayUpdate ticks the current piece; when
 * that lands it writes its blocks into the grid and calls CheckLines, which scores full rows and
 * starts ClearLines to close the gaps. Play stands still until that routine ends, then the next
 * piece is spawned from the shuffled queue. The landed piece is destroyed but shape is not reset,
 * so the code counts on a reference to a destroyed object testing as empty, as it does for grid
 * cells.
 */
#include "game/arcade/falling_blocks_controller.h"

#include "engine/scene/random.h"
#include "game/arcade/input_controller.h"
#include "game/arcade/number.h"

namespace game::ArcadeMiniGames {
namespace {

/// The width that the play field is drawn for.
constexpr int UsualColumns = 10;
constexpr int SpawnRow = 18;
/// The held piece and the preview stand at this row, this many columns out from either side of the grid.
constexpr int SideRow = 10, SideGap = 5;

void DestroyPiece(const Shape* piece) {
    if (piece) piece->Owner().Destroy();
}

}  // namespace

void FallingBlocksController::OnCreate() {
    // With no copies the bag would stay empty, and SpawnShape needs a front element.
    bagSize = std::max(bagSize, 1);
    grid = Grid(GridX, GridY);
    FitFieldToGrid();
}

void FallingBlocksController::FitFieldToGrid() {
    // Keeps a grid of another width centred. At 12 columns the field moves left by 1 and its
    // children right by 1, so they stay in place while column 0 starts further left.
    const Vec3 shift = axis::Right * (float(GridX - UsualColumns) / 2);
    for (const auto& child : PlayField->Children()) child->SetLocalPosition(child->LocalPosition() + shift);
    PlayField->SetLocalPosition(PlayField->LocalPosition() - shift);

    // One row less than the grid, as the top row has no background. The usual 10 by 20 plate is
    // centred on (4.5, 9.5), and the border shows 0.2 on every side.
    const Vec2 size(GridX, GridY - 1);
    for (const auto& [plate, margin] : {std::pair(GridBG, 0.0f), std::pair(GridBorder, 0.4f)}) {
        plate->SetLocalScale(Vec3(size + margin, 1));
        plate->SetLocalPosition(Vec3((size - 1.0f) / 2.0f, plate->LocalPosition().z));
    }
}

void FallingBlocksController::StartGame() {
    // Before the first piece, which would otherwise start at the last game's pace.
    level->Set(1);
    SetFallingBlocksTimeScale();
    nextShapes.clear();
    CreateShapesBag();
    SpawnShape();
}

void FallingBlocksController::SetFallingBlocksTimeScale() {
    // With the default values level 1 gives 1 second, level 2 gives 0.8 and level 3 gives 0.64.
    fallDelay = startFallDelay * std::pow(fallDelayMultiplier, float(level->Value() - 1));
}

// Draws without putting back, so each template comes up exactly bagSize times per bag.
void FallingBlocksController::CreateShapesBag() {
    std::vector<Ref<Shape>> bag;
    for (const Ref<Shape>& each : shapes) bag.insert(bag.end(), std::size_t(bagSize), each);
    while (!bag.empty()) {
        const auto drawn = bag.begin() + Random().Int(0, int(bag.size()));
        nextShapes.push_back(*drawn);
        bag.erase(drawn);
    }
}

void FallingBlocksController::SpawnShape() {
    shape = nextShapes.front()->CopyTo(*PlayField);
    shape->Instantiate(GridX / 2, SpawnRow, *this, inputController);
    nextShapes.erase(nextShapes.begin());
    if (!shape->Check(grid)) {
        Start(GameOver(false, nullptr));
        return;
    }
    DestroyPiece(nextShapeDisplay);
    // Refilled before the preview is made, because the preview shows the front template, the one
    // the next call will spawn.
    if (nextShapes.empty()) CreateShapesBag();
    nextShapeDisplay = nextShapes.front()->CopyTo(*PlayField);
    nextShapeDisplay->Instantiate(GridX - 1 + SideGap, SideRow, *this, nullptr);
}

void FallingBlocksController::PlayUpdate() {
    if (isClearingLines) return;
    if (!shape) {
        // No piece here means that the last one landed, which allows a hold again.
        canSwitch = true;
    } else if (canSwitch && inputController->XStart) {
        SwitchWithHold();
    }
    if (!shape) {
        PlaySound(LandSound, 1);
        SpawnShape();
    }
    // SpawnShape may just have ended the game. GameOver clears playing, and a piece that had no
    // room must not tick.
    if (playing && !shape->Tick(grid)) DestroyPiece(shape);
}

// The first hold of a game leaves shape empty, and PlayUpdate then spawns a new piece in the same
// frame.
void FallingBlocksController::SwitchWithHold() {
    std::swap(shape, holdShape);
    if (shape) shape->Reset(GridX / 2, SpawnRow);
    holdShape->Reset(-SideGap, SideRow);
    canSwitch = false;
}

void FallingBlocksController::CheckLines(const std::vector<int>& rows) {
    std::vector<int> full;
    for (const int row : rows) {
        if (!grid.IsRowFull(row)) continue;
        grid.DestroyRow(row);
        full.push_back(row);
    }
    if (full.empty()) return;

    const int count = int(full.size());
    clearing = Start(ClearLines(std::move(full)));
    // One to four rows give 100, 300, 500 and 800 points, before AddScore applies the level.
    AddScore(count <= 3 ? 200 * count - 100 : 200 * count);
    levelCounter += count;
    // The count has to pass the threshold: with 10, a count of 9 plus 2 rows raises the level and
    // carries 1 over.
    if (levelCounter <= clearsToLevelUp) return;
    levelCounter -= clearsToLevelUp;
    level->Set(level->Value() + 1);
    SetFallingBlocksTimeScale();
}

void FallingBlocksController::AddScore(int points) {
    // Level 1 counts once, level 2 one and a half times, level 3 twice.
    const float multiplier = float(level->Value()) * 0.5f + 0.5f;
    Score->Set(Score->Value() + int(std::lrint(multiplier * float(points))));
    PlaySound(ScoreSound, 0.5f);
}

Routine FallingBlocksController::ClearLines(std::vector<int> rows) {
    if (!std::ranges::is_sorted(rows)) log::Error("not in order");
    isClearingLines = true;
    co_await Seconds{0.5f};
    for (std::size_t lowered = 0; lowered < rows.size(); ++lowered) {
        // Each row already closed has lowered the later ones by one: full rows 3 and 5 are closed
        // at 3 and then at 4.
        MoveAllDown(rows[lowered] - int(lowered));
        co_await Seconds{0.1f};
    }
    co_await Seconds{0.4f};
    isClearingLines = false;
}

bool FallingBlocksController::MoveAllDown(int startRow) {
    if (grid.Size() != Pos{GridX, GridY}) {
        log::Error("grid altered");
        return false;
    }
    bool hasMoved = false;
    for (int y = startRow; y < GridY - 1; ++y) {
        for (int x = 0; x < GridX; ++x) {
            Ref<Object>& cell = grid[{x, y}];
            if (cell) {
                if (y == startRow) log::Error("should have been destroyed");
                continue;
            }
            // Taking the block empties the cell above, which the next pass of y fills in turn.
            cell = std::exchange(grid[{x, y + 1}], nullptr);
            if (!cell) continue;
            cell->SetLocalPosition(Pos{x, y}.Place());
            hasMoved = true;
        }
    }
    grid.DestroyRow(GridY - 1);
    return hasMoved;
}

void FallingBlocksController::OnGameOver() {
    // A game can be cut short while rows are closing. A flag left set would keep PlayUpdate of the
    // next game from doing anything.
    clearing.Stop();
    isClearingLines = false;
    for (int row = 0; row < GridY; ++row) grid.DestroyRow(row);
    for (const Shape* piece : {shape, holdShape, nextShapeDisplay}) DestroyPiece(piece);
}

}  // namespace game::ArcadeMiniGames
