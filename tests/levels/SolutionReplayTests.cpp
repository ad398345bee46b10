/*
 * Replays stored solutions against a board of number tiles, using the rules the player is held to.
 * Replay plays the steps in order and returns the remaining tiles with an error text. Check
 * further demands that a single tile remains and equals the target, and SplitSteps cuts the
 * solution string at its underscores.
 */
#include <gtest/gtest.h>

#include "levels/SolutionReplay.h"

using Game::Behaviours::LevelData;
using Game::Behaviours::SolutionReplay;

namespace {

struct ReplayCase {
    std::vector<int> digits;
    const char* solution;
    bool valid;
    std::vector<int> board;  // left after the steps played
};

TEST(SolutionReplay, PlaysStepsWithTheBoardRules) {
    // The first row produces 27, 10, 2, 37 and 39, which takes the six tiles down to one. Invalid
    // rows list the board as it stood before the refused step, so a failed step takes no tiles.
    const ReplayCase cases[] = {
        {{25, 2, 7, 100, 3, 50}, "25 + 2_7 + 3_100 / 50_27 + 10_2 + 37_", true, {39}},
        {{75, 4, 5, 2, 1, 25}, "75 + 4_5 - 2_1 + 25_79 - 3_76 - 26_", true, {50}},
        {{3, 4, 100}, "3 x 4_100 - 12_", true, {88}},
        {{5, 5}, "5 - 5_", true, {0}},  // a zero tile is fine
        {{6, 2}, "6 / 2_", true, {3}},
        {{7}, "", true, {7}},
        {{1, 2, 3}, "1 + 2_", true, {3, 3}},  // a partial solution leaves numbers
        {{2, 6}, "2 - 6_", false, {2, 6}},    // the board refuses a negative difference
        {{2, 6}, "2 / 6_", false, {2, 6}},
        {{7, 2}, "7 / 2_", false, {7, 2}},
        {{7, 0}, "7 / 0_", false, {7, 0}},
        {{3, 4}, "3 + 5_", false, {3, 4}},  // 5 is not on the board
        {{3}, "3 + 3_", false, {3}},        // one tile cannot be used twice
        {{3, 3}, "3 + 3_", true, {6}},
        {{1, 2, 3}, "1 + 2_3 + 3_6 + 1_", false, {6}},  // stops at the first bad step
        {{3, 4}, "3 + 4", false, {3, 4}},
        {{3, 4}, "3 * 4_", false, {3, 4}},
        {{3, 4}, "3+4_", false, {3, 4}},
        {{3, 4}, "3  + 4_", false, {3, 4}},
        {{3, 4}, "three + 4_", false, {3, 4}},
        {{2147483647, 1}, "2147483647 + 1_", true, {-2147483647 - 1}},  // wraps like the generator
    };
    for (const auto& c : cases) {
        auto result = SolutionReplay::Replay(c.digits, c.solution);
        EXPECT_EQ(result.Valid, c.valid) << c.solution << ": " << result.Error;
        // Valid and an empty error must agree in both directions.
        EXPECT_EQ(result.Valid, result.Error.empty()) << c.solution;
        std::vector<int> board = result.Board;
        std::vector<int> expected = c.board;
        // The order of the remaining tiles does not matter here, so both sides are sorted before
        // comparing.
        std::sort(board.begin(), board.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(board, expected) << c.solution;
    }
}

TEST(SolutionReplay, ChecksThatALevelEndsOnItsTarget) {
    EXPECT_EQ(
        SolutionReplay::Check(LevelData(39, {25, 2, 7, 100, 3, 50}, "25 + 2_7 + 3_100 / 50_27 + 10_2 + 37_")),
        "");
    EXPECT_NE(
        SolutionReplay::Check(LevelData(40, {25, 2, 7, 100, 3, 50}, "25 + 2_7 + 3_100 / 50_27 + 10_2 + 37_")),
        "");
    EXPECT_NE(SolutionReplay::Check(LevelData(7, {3, 4, 100}, "3 + 4_")), "");  // every number must be used
    // This ends on one tile, but 4 - 3 is 1, not 7.
    EXPECT_NE(SolutionReplay::Check(LevelData(7, {3, 4}, "4 - 3_")), "");
    EXPECT_EQ(SolutionReplay::Check(LevelData(5, {5}, "")), "");
}

TEST(SolutionReplay, SplitsStepsLikeTheHintsReadThem) {
    EXPECT_EQ(SolutionReplay::SplitSteps("3 x 4_100 - 12_"), (std::vector<std::string>{"3 x 4", "100 - 12"}));
    // Blank pieces around extra underscores are dropped, so they do not count as steps.
    EXPECT_EQ(SolutionReplay::SplitSteps(" _3 + 4__"), (std::vector<std::string>{"3 + 4"}));
    EXPECT_TRUE(SolutionReplay::SplitSteps("").empty());
}

}  // namespace
