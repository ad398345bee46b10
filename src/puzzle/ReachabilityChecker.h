#pragma once

#include <vector>

namespace Game::PuzzleGenerator {

// Whether a list of numbers, all of them combined with + - x /, can give a target.
class ReachabilityChecker {
public:
    // False for no numbers; otherwise whether some full combination gives target.
    static bool IsReachable(int target, const std::vector<int>& numbers);

    // The plain ordered search (a list copy per pair): the reference every
    // faster path must agree with.
    static bool Dfs(std::vector<int>& numbers, int target);
};

}  // namespace Game::PuzzleGenerator
