#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace game::ArcadeMiniGames {

class FallingBlocksController;
class InputController;

/// A cell of the grid, counted from its bottom left corner. It is also that cell's place on the play field.
struct Pos {
    int x = 0, y = 0;

    static const Pos Down, Left, Right;

    Pos operator+(Pos other) const { return {x + other.x, y + other.y}; }
    Pos operator-(Pos other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Pos&) const = default;
    Vec3 Place() const { return {float(x), float(y), 0}; }
};

inline constexpr Pos Pos::Down{0, -1}, Pos::Left{-1, 0}, Pos::Right{1, 0};

/// The blocks that have come to rest. A cell whose block has been destroyed is empty.
class Grid {
public:
    Grid() = default;
    Grid(int width, int height) : size{width, height}, blocks(std::size_t(width * height)) {}

    Pos Size() const { return size; }
    bool Contains(Pos cell) const { return cell.x >= 0 && cell.x < size.x && cell.y >= 0 && cell.y < size.y; }
    Ref<Object>& operator[](Pos cell) { return blocks[Index(cell)]; }
    const Ref<Object>& operator[](Pos cell) const { return blocks[Index(cell)]; }

    bool IsRowFull(int row) const;
    void DestroyRow(int row);

private:
    std::size_t Index(Pos cell) const { return std::size_t(cell.y * size.x + cell.x); }

    Pos size;
    std::vector<Ref<Object>> blocks;
};

/// A piece of the falling-blocks game: a template, or a copy of one on the play field.
class Shape final : public Component {
public:
    /// In a template, around the pivot; in a placed copy, cells of the grid.
    std::vector<Pos> cells;
    Template block;

    Pos centre;
    float fallDelayRemaining = 0;
    /// In the order of the cells.
    std::vector<Ref<Object>> blocks;

    /// A fresh copy of this template, not yet placed.
    Shape& CopyTo(Object& parent) const;
    /// Places a fresh copy and makes its blocks. A piece that is only for show needs no input.
    void Instantiate(int x, int y, FallingBlocksController& game, InputController* input);
    /// Puts its pivot there, turned as it is, whether it fits or not.
    void Reset(int x, int y);

    static bool IsEmpty(const Grid& grid, Pos cell) { return grid.Contains(cell) && !grid[cell]; }
    /// Whether the piece fits where it is.
    bool Check(const Grid& grid) const { return Fits(grid, {}); }
    bool Move(const Grid& grid, Pos direction);
    /// A turn that does not fit does nothing.
    void TurnLeft(const Grid& grid) { Turn(grid, 1); }
    void TurnRight(const Grid& grid) { Turn(grid, -1); }

    /// One frame of play. False once the piece has locked.
    bool Tick(Grid& grid);
    /// Hands its blocks over to the grid.
    void AddToGrid(Grid& grid);

private:
    bool Fits(const Grid& grid, Pos offset) const;
    void Shift(Pos offset);
    void Turn(const Grid& grid, int sense);

    Ref<FallingBlocksController> fallingBlocksController;
    Ref<InputController> inputController;
};

}  // namespace game::ArcadeMiniGames
