/*
 * Moves a piece over the grid and turns it into landed blocks. A template is copied with CopyTo,
 * then Instantiate gives the copy its game, input and block objects. The cells hold grid positions
 * and the blocks sit relative to the centre, so a shift moves only the piece's object, while a
 * turn has to place each block anew. Tick applies the input and gravity, and returns false once
 * AddToGrid has handed the blocks over.
 */
#include "game/arcade/shape.h"

#include <set>

#include "game/arcade/falling_blocks_controller.h"
#include "game/arcade/input_controller.h"

namespace game::ArcadeMiniGames {
namespace {

/// How many times faster again a piece falls while down is held.
constexpr float DropSpeed = 10;

}  // namespace

bool Grid::IsRowFull(int row) const {
    for (int x = 0; x < size.x; ++x) {
        if (!(*this)[{x, row}]) return false;
    }
    return true;
}

void Grid::DestroyRow(int row) {
    for (int x = 0; x < size.x; ++x) {
        if (Object* block = (*this)[{x, row}]) block->Destroy();
    }
}

Shape& Shape::CopyTo(Object& parent) const {
    const auto build = [this](Object& object) {
        auto& copy = object.Add<Shape>();
        copy.cells = cells;
        copy.block = block;
    };
    return engine::Instantiate(build, Owner().Name, &parent).Require<Shape>();
}

void Shape::Instantiate(int x, int y, FallingBlocksController& game, InputController* input) {
    fallingBlocksController = game;
    inputController = input;
    Reset(x, y);
    for (const Pos cell : cells) {
        blocks.push_back(engine::Instantiate(block, "Block", &Owner()));
        blocks.back()->SetLocalPosition((cell - centre).Place());
    }
}

void Shape::Reset(int x, int y) {
    Shift(Pos{x, y} - centre);
    // A piece waits twice the usual delay before its first step, 2 seconds at a delay of 1.
    fallDelayRemaining = 2 * fallingBlocksController->fallDelay;
}

void Shape::Shift(Pos offset) {
    for (Pos& cell : cells) cell = cell + offset;
    centre = centre + offset;
    Owner().SetLocalPosition(centre.Place());
}

bool Shape::Fits(const Grid& grid, Pos offset) const {
    return std::ranges::all_of(cells, [&](Pos cell) { return IsEmpty(grid, cell + offset); });
}

bool Shape::Move(const Grid& grid, Pos direction) {
    if (!Fits(grid, direction)) return false;
    Shift(direction);
    return true;
}

void Shape::Turn(const Grid& grid, int sense) {
    const auto turned = [&](Pos cell) {
        // With sense 1 an arm of (1, 0) becomes (0, 1), and with -1 it becomes (0, -1).
        const Pos arm = cell - centre;
        return centre + Pos{-sense * arm.y, sense * arm.x};
    };
    // One blocked cell refuses the whole turn; the piece is not nudged aside to make room.
    if (!std::ranges::all_of(cells, [&](Pos cell) { return IsEmpty(grid, turned(cell)); })) return;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = turned(cells[i]);
        blocks[i]->SetLocalPosition((cells[i] - centre).Place());
    }
}

bool Shape::Tick(Grid& grid) {
    const InputState& input = *inputController;
    if (input.LeftStart) Move(grid, Pos::Left);
    if (input.RightStart) Move(grid, Pos::Right);
    if (input.AStart) {
        TurnLeft(grid);
    } else if (input.BStart) {
        TurnRight(grid);
    }

    // Holding down runs the timer 11 times as fast, so a delay of 1 second takes about 0.09.
    fallDelayRemaining -= time::Delta() * (input.Down ? 1 + DropSpeed : 1);
    // A fresh press of down steps at once, whatever time is left.
    if (fallDelayRemaining > 0 && !input.DownStart) return true;
    fallDelayRemaining = fallingBlocksController->fallDelay;
    if (Move(grid, Pos::Down)) return true;
    AddToGrid(grid);
    return false;
}

void Shape::AddToGrid(Grid& grid) {
    // The set drops repeated rows and sorts them, as CheckLines needs: cells in rows 4, 4, 3 and 5
    // give 3, 4, 5.
    std::set<int> rows;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A piece that comes back from hold is not asked to fit.
        if (Object* covered = grid[cells[i]]) {
            log::Error("overlapping blocks");
            covered->Destroy();
        }
        grid[cells[i]] = blocks[i];
        // The blocks leave the piece's object, because PlayUpdate destroys that as soon as Tick
        // returns false.
        blocks[i]->SetParent(fallingBlocksController->PlayField, false);
        blocks[i]->SetLocalPosition(cells[i].Place());
        rows.insert(cells[i].y);
    }
    fallingBlocksController->CheckLines({rows.begin(), rows.end()});
}

}  // namespace game::ArcadeMiniGames
