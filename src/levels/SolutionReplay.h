#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/OperationMode.h"
#include "levels/LevelData.h"

namespace Game::Behaviours {

// One step of a solution as the board would play it.
struct ReplayStep {
    int Left = 0;
    OperationMode Operator = OperationMode::Add;
    int Right = 0;
    int Result = 0;
};

struct ReplayResult {
    bool Valid = false;             // every step parsed and was a legal move
    std::vector<ReplayStep> Steps;  // the steps played, up to the first bad one
    std::vector<int> Board;         // the numbers left after them
    std::string Error;              // the first problem; empty when Valid

    // All numbers merged into one, and that one is the target.
    bool ReachesTarget(int target) const { return Valid && Board.size() == 1 && Board.front() == target; }
};

// Plays a solution string on a board of numbers with the board's rules: both
// operands must be on the board; a sum, a difference written larger first, a
// product, or a division without remainder; 32-bit wrap-around like the
// generator. The check that every built level must pass.
class SolutionReplay {
public:
    static ReplayResult Replay(const std::vector<int>& digits, std::string_view solution);

    // Empty when the level's solution uses all its numbers and ends on its
    // target; otherwise what is wrong.
    static std::string Check(const LevelData& level);

    // The steps of a solution string: split at "_", blank pieces dropped.
    static std::vector<std::string> SplitSteps(std::string_view solution);
};

}  // namespace Game::Behaviours
