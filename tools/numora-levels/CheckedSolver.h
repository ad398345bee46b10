#pragma once

#include <string>
#include <vector>

// Best solutions of any board the tool is asked about, numbers up to
// 2147483647. The game's search wraps sums and products around in 32 bits;
// here a step whose result does not fit is not a move. Boards that cannot
// leave the 32-bit range (the game's own) get the game's answer.
namespace LevelToolSolver {

struct Answer {
    std::string solution;
    int distance = 0;
    bool reachable = false;
};

// numbers: 1 to 6 of them, each at least 1.
Answer Solve(int target, const std::vector<int>& numbers);

}  // namespace LevelToolSolver
