#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "config/OperationMode.h"

namespace Soak {

using Game::Behaviours::OperationMode;

// One step of a solution text: a op b.
struct SolutionMove {
    int a = 0;
    OperationMode op = OperationMode::Add;
    int b = 0;

    bool operator==(const SolutionMove&) const = default;
};

// The steps of a solution text ("9 + 6_15 - 5_"); nothing when the text is
// not one (an empty text is no steps).
std::optional<std::vector<SolutionMove>> ParseSolution(std::string_view text);

// The board as the player sees it: a number per tile slot (none for a tile
// merged away), the selected slot and the chosen operator.
struct BoardState {
    int target = 0;
    std::vector<std::optional<int>> slots;
    int selected = -1;
    std::optional<OperationMode> chosen;

    // The numbers still on the board, in slot order.
    std::vector<int> Numbers() const;
};

// The nearest the board's numbers come to its target: the solver's steps
// and their distance (0: they reach it).
struct SolutionPlan {
    std::vector<SolutionMove> moves;
    int distance = 0;
};
SolutionPlan PlanFrom(const BoardState& board);

// A tap on a tile slot or on an operator.
struct BoardTap {
    enum class Kind { Tile, Operator };
    Kind kind = Kind::Tile;
    int slot = -1;
    OperationMode op = OperationMode::Add;

    bool operator==(const BoardTap&) const = default;
    static BoardTap Tile(int slot) { return {Kind::Tile, slot, OperationMode::Add}; }
    static BoardTap Operator(OperationMode op) { return {Kind::Operator, -1, op}; }
};

// The next tap that brings `move` about, from the board's selection: pick
// a's tile (the selected tile when it holds a), the operator, then b's tile.
// A tile selected with an operator chosen that is not a's is tapped first to
// let go of it, so no unplanned move is made. Nothing when a and b are not
// two tiles of the board.
std::optional<BoardTap> NextTap(const BoardState& board, const SolutionMove& move);

}  // namespace Soak
