/*
 * Plays a solution string on a copy of the starting numbers. Each step takes two numbers off the
 * board and puts their result back, so the board shrinks by one per step. The first problem ends
 * the replay, keeping the steps and the board from before it. Check adds the demand that only the
 * target is left at the end.
 */
#include "levels/SolutionReplay.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>

namespace Game::Behaviours {
namespace {

// The whole text must be a number that fits an int: a leading "+" or space, or trailing characters
// as in "12x", make it fail.
bool ParseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Keeps the low 32 bits: 2147483647 + 1 becomes -2147483648.
int32_t Wrap(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// Removes a single occurrence, so "5 + 5" needs two fives on the board.
bool TakeFromBoard(std::vector<int>& board, int number) {
    auto it = std::find(board.begin(), board.end(), number);
    if (it == board.end()) return false;
    board.erase(it);
    return true;
}

}  // namespace

std::vector<std::string> SolutionReplay::SplitSteps(std::string_view solution) {
    std::vector<std::string> steps;
    size_t start = 0;
    // Unlike Replay, this accepts a last step without its "_". When the text does end in "_", the
    // final round sees an empty piece and drops it.
    while (start <= solution.size()) {
        size_t end = solution.find('_', start);
        if (end == std::string_view::npos) end = solution.size();
        std::string_view piece = solution.substr(start, end - start);
        // The unsigned char parameter matters: std::isspace is undefined for negative char values.
        if (std::any_of(piece.begin(), piece.end(), [](unsigned char c) { return !std::isspace(c); }))
            steps.emplace_back(piece);
        start = end + 1;
    }
    return steps;
}

ReplayResult SolutionReplay::Replay(const std::vector<int>& digits, std::string_view solution) {
    ReplayResult result;
    result.Board = digits;
    auto fail = [&](std::string error) {
        result.Error = std::move(error);
        return result;
    };
    // Guarantees that each find in the loop below succeeds; otherwise end + 1 would wrap to 0 and
    // start over. An empty solution passes and leaves the digits as they are.
    if (!solution.empty() && solution.back() != '_') return fail("the solution does not end with \"_\"");

    size_t start = 0;
    while (start < solution.size()) {
        const size_t end = solution.find('_', start);
        const std::string_view step = solution.substr(start, end - start);
        start = end + 1;
        // Exactly "<int> <sign> <int>".
        const size_t firstSpace = step.find(' ');
        // The sign must be one character between two single spaces: "9 + 6" has them at 1 and 3,
        // while "9  + 6" has them at 1 and 2 and is refused.
        const size_t secondSpace =
            firstSpace == std::string_view::npos ? firstSpace : step.find(' ', firstSpace + 1);
        if (secondSpace == std::string_view::npos || secondSpace != firstSpace + 2)
            return fail("step \"" + std::string(step) + "\" is not \"a op b\"");
        ReplayStep played;
        auto sign = OperationFromSign(step.substr(firstSpace + 1, 1));
        if (!ParseInt(step.substr(0, firstSpace), played.Left) || !sign ||
            !ParseInt(step.substr(secondSpace + 1), played.Right))
            return fail("step \"" + std::string(step) + "\" is not \"a op b\"");
        played.Operator = *sign;

        // Worked on as a copy, so a step that fails after an operand was taken leaves result.Board
        // unchanged.
        std::vector<int> board = result.Board;
        if (!TakeFromBoard(board, played.Left) || !TakeFromBoard(board, played.Right))
            return fail("step \"" + std::string(step) + "\" uses a number that is not on the board");
        switch (played.Operator) {
            case OperationMode::Add:
                // One operand is widened first, so the sum is exact in 64 bits before it is
                // wrapped.
                played.Result = Wrap(int64_t{played.Left} + played.Right);
                break;
            case OperationMode::Substract:
                // Equal numbers are allowed and leave 0 on the board.
                if (played.Left < played.Right)
                    return fail("step \"" + std::string(step) + "\" subtracts a larger number");
                played.Result = Wrap(int64_t{played.Left} - played.Right);
                break;
            case OperationMode::Multiply:
                played.Result = Wrap(int64_t{played.Left} * played.Right);
                break;
            case OperationMode::Divide:
                // Both guards must come before the remainder: dividing by zero is undefined, and
                // so is INT_MIN / -1, whose quotient does not fit. 40 / 2 passes with 20, while 7
                // / 2 leaves 1 and fails.
                if (played.Right == 0 || (played.Left == INT_MIN && played.Right == -1) ||
                    played.Left % played.Right != 0)
                    return fail("step \"" + std::string(step) + "\" is not an exact division");
                played.Result = played.Left / played.Right;
                break;
        }
        board.push_back(played.Result);
        result.Board = std::move(board);
        result.Steps.push_back(played);
    }
    result.Valid = true;
    return result;
}

std::string SolutionReplay::Check(const LevelData& level) {
    const ReplayResult replay = Replay(level.Digits, level.Solution);
    if (!replay.Valid) return replay.Error;
    // Six digits need five steps to get down to one number; a shorter solution can be valid in
    // Replay and still fails here.
    if (replay.Board.size() != 1)
        return std::to_string(replay.Board.size()) + " numbers are left after the last step";
    if (replay.Board.front() != level.TargetNumber)
        return "the solution ends on " + std::to_string(replay.Board.front()) + ", not on the target " +
               std::to_string(level.TargetNumber);
    return {};
}

}  // namespace Game::Behaviours
