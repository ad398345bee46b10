/*
 * Turns the solver's answer into single taps on the board. PlanFrom runs the solver on the numbers
 * left and parses its text into moves, and NextTap then gives one tap towards a move from the
 * current selection. It keeps no state, so the caller taps, reads the board again and asks again.
 */
#include "numora-soak/MovePlanner.h"

#include <charconv>

#include "puzzle/SolutionFinder.h"

namespace Soak {
namespace {

// The whole text must be the number; empty text, trailing characters and overflow give nothing.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "a op b" with single spaces, as the solver writes a step.
std::optional<SolutionMove> ParseMove(std::string_view text) {
    // In "9 + 6" the spaces are at 1 and 3, which leaves "9", "+" and "6". Everything after the
    // second space belongs to b, so a fourth word makes the step invalid.
    const size_t first = text.find(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const size_t second = text.find(' ', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto a = ParseInt(text.substr(0, first));
    const auto op = Game::Behaviours::OperationFromSign(text.substr(first + 1, second - first - 1));
    const auto b = ParseInt(text.substr(second + 1));
    if (!a || !op || !b) return std::nullopt;
    return SolutionMove{*a, *op, *b};
}

}  // namespace

std::optional<std::vector<SolutionMove>> ParseSolution(std::string_view text) {
    std::vector<SolutionMove> moves;
    while (!text.empty()) {
        // The underscore ends a step and does not separate two: "9 + 6_" is one move, while "9 +
        // 6" is refused. One bad step discards the whole solution.
        const size_t end = text.find('_');
        if (end == std::string_view::npos) return std::nullopt;
        const auto move = ParseMove(text.substr(0, end));
        if (!move) return std::nullopt;
        moves.push_back(*move);
        text.remove_prefix(end + 1);
    }
    return moves;
}

// Empty slots are left out, so an index in this list is not a slot index. NextTap therefore finds
// tiles by their number.
std::vector<int> BoardState::Numbers() const {
    std::vector<int> numbers;
    for (const auto& slot : slots)
        if (slot) numbers.push_back(*slot);
    return numbers;
}

// If the text does not parse, moves stays empty while the distance is kept, so an empty plan does
// not by itself mean that the target is reached.
SolutionPlan PlanFrom(const BoardState& board) {
    const auto best = Game::PuzzleGenerator::SolutionFinder::FindBest(board.target, board.Numbers());
    SolutionPlan plan;
    plan.distance = best.distance;
    if (auto moves = ParseSolution(best.solution)) plan.moves = std::move(*moves);
    return plan;
}

// For slots 9, 6, 5 and the move 9 + 6, successive calls give tile 0, the Add operator and tile 1,
// provided the board is read anew after each tap.
std::optional<BoardTap> NextTap(const BoardState& board, const SolutionMove& move) {
    const int count = static_cast<int>(board.slots.size());
    // The range check also covers a selection of -1, and an empty slot never equals a number.
    auto holds = [&](int slot, int number) {
        return slot >= 0 && slot < count && board.slots[slot] == number;
    };
    auto find = [&](int number, int except) {
        for (int slot = 0; slot < count; ++slot)
            if (slot != except && holds(slot, number)) return slot;
        return -1;
    };
    // The selected tile is preferred when it holds a. With two equal tiles, searching from the
    // first slot could otherwise move the selection needlessly.
    const int a = holds(board.selected, move.a) ? board.selected : find(move.a, -1);
    // Leaving out a's slot makes 5 + 5 need two tiles that show 5; with only one, there is no tap.
    const int b = find(move.b, a);
    if (a < 0 || b < 0) return std::nullopt;
    if (board.selected != a) {
        // With an operator chosen, a tap on another tile would make a move.
        if (board.selected >= 0 && board.chosen) return BoardTap::Tile(board.selected);
        return BoardTap::Tile(a);
    }
    // No operator and a wrong operator both differ from the wanted one, so either case leads to
    // the operator tap.
    if (board.chosen != move.op) return BoardTap::Operator(move.op);
    return BoardTap::Tile(b);
}

}  // namespace Soak
