/*
 * Runs the reachability check and the solution finder over the same edge cases, so their views of
 * the arithmetic can be compared. Every number must be used, values wrap at 32 bits, and division
 * needs an earlier number exactly divisible by a later one. When no combination hits the target,
 * the finder reports the nearest one and its distance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "puzzle/ReachabilityChecker.h"
#include "puzzle/SolutionFinder.h"

using namespace Game::PuzzleGenerator;

namespace {

struct Case {
    const char* name;
    int target;
    std::vector<int> numbers;
    bool reachable;
    std::string solution;
    // Absolute gap between result and target, capped at INT_MAX. For {3, 4, 100} and target 7, 100
    // - 12 = 88 leaves 81.
    int distance;
};

// Wrapping explains several rows: 65536 x 65537 is 4295032832, which leaves 65536 after
// subtracting 2^32. INT_MIN / -1 has no int result, so it is not offered as a division, and
// INT_MIN x 2 wraps to 0.
const std::vector<Case> kCases = {
    {"division only earlier by later", 3, {2, 6}, false, "6 - 2_", 1},
    {"earlier by later divides", 3, {6, 2}, true, "6 / 2_", 0},
    {"all numbers must be used", 7, {3, 4, 100}, false, "3 x 4_100 - 12_", 81},
    {"the first nearest is kept", 5, {1, 1}, false, "1 + 1_", 3},
    {"one number equal", 8, {8}, true, "", 0},
    {"one number different", 8, {5}, false, "", 3},
    {"no numbers", 0, {}, false, "", INT_MAX},
    {"difference writes the larger first", 3, {2, 5}, true, "5 - 2_", 0},
    {"zero divides nothing", 0, {0, 0}, true, "0 + 0_", 0},
    {"zero by a number", 0, {0, 5}, true, "0 x 5_", 0},
    {"negative numbers", -6, {-2, 3}, true, "-2 x 3_", 0},
    {"negative quotient", -3, {6, -2}, true, "6 / -2_", 0},
    {"sums wrap", INT_MIN, {INT_MAX, 1}, true, "2147483647 + 1_", 0},
    {"products wrap", 65536, {65536, 65537}, true, "65536 x 65537_", 0},
    {"differences wrap", -2, {INT_MAX, -INT_MAX}, true, "2147483647 - -2147483647_", 0},
    {"smallest int by minus one is no division", INT_MIN, {INT_MIN, -1}, true, "-2147483648 x -1_", 0},
    {"quotient overflow among others", 5, {INT_MIN, -1, 3}, false, "-1 + 3_-2147483648 x 2_", 5},
    {"distance beyond 32 bits is capped", INT_MIN, {0, 0}, false, "0 + 0_", INT_MAX},
    {"one far number", INT_MIN, {INT_MAX}, false, "", INT_MAX},
};

}  // namespace

TEST(Solver, EdgeCases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReachabilityChecker::IsReachable(c.target, c.numbers), c.reachable);
        EXPECT_EQ(SolutionFinder::FindBestSolution(c.target, c.numbers), c.solution);
        const SolutionResult best = SolutionFinder::FindBest(c.target, c.numbers);
        EXPECT_EQ(best.solution, c.solution);
        EXPECT_EQ(best.distance, c.distance);
    }
}

TEST(Solver, ThirtyTwoBitDistanceToBeatIgnoresCombinationsThatFar) {
    std::vector<int> numbers{0, 0};
    int closest = INT_MAX;
    std::string best;
    // Both zeros lie 2147483648 from INT_MIN, which does not beat a starting closest of INT_MAX,
    // so nothing is recorded. FindBest does report 0 + 0 for this input.
    SolutionFinder::DfsFindSolution(numbers, INT_MIN, closest, best, "");
    EXPECT_EQ(best, "");
    EXPECT_EQ(closest, INT_MAX);

    numbers = {3, 4};
    // 3 x 4 = 12 misses 10 by 2, beating 3 + 4 = 7, which misses by 3. The number list must come
    // back unchanged after the search.
    SolutionFinder::DfsFindSolution(numbers, 10, closest, best, "");
    EXPECT_EQ(best, "3 x 4_");
    EXPECT_EQ(closest, 2);
    EXPECT_EQ(numbers, (std::vector<int>{3, 4}));
}
