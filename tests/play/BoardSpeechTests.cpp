/*
 * Checks the sentences spoken for a level, its moves and its end, word for word. BoardSpeech is
 * called with plain values, so no board or engine is needed.
 */
#include "play/BoardSpeech.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Behaviours;
using Game::Models::SolutionStep;

TEST(BoardSpeech, SaysTheLevelAndEachMoveWithTheNumbersLeft) {
    EXPECT_EQ(BoardSpeech::Level(2, 3, 83, {75, 100, 3, 4, 6, 1}),
              "Chapter 2, level 3. Target 83. Numbers 75, 100, 3, 4, 6, 1.");
    EXPECT_EQ(BoardSpeech::MoveBudget(8), "8 moves.");
    EXPECT_EQ(BoardSpeech::MoveBudget(1), "1 move.");
    EXPECT_EQ(BoardSpeech::Clock(40), "40 seconds.");
    EXPECT_EQ(BoardSpeech::Selected(75), "75 selected");
    struct Case {
        SolutionStep step;
        std::vector<int> before;
        const char* said;
    };
    // The result is said first and the untouched numbers follow in their old order: 40 stood last
    // in 2, 3, 40, yet 20 leads. A single number left turns "Numbers" into "Number".
    const Case cases[] = {
        {{75, 6, OperationMode::Add, 81},
         {75, 100, 3, 4, 6, 1},
         "75 plus 6 is 81. Numbers 81, 100, 3, 4, 1."},
        // A number on two tiles: one of them leaves, the other stays.
        {{5, 5, OperationMode::Multiply, 25}, {5, 9, 5, 5}, "5 times 5 is 25. Numbers 25, 9, 5."},
        {{9, 4, OperationMode::Substract, 5}, {9, 4}, "9 minus 4 is 5. Number 5."},
        {{40, 2, OperationMode::Divide, 20}, {2, 3, 40}, "40 divided by 2 is 20. Numbers 20, 3."},
    };
    for (const Case& c : cases) EXPECT_EQ(BoardSpeech::Move(c.step, c.before), c.said);
    EXPECT_EQ(BoardSpeech::Undone({75, 100, 3}), "Move undone. Numbers 75, 100, 3.");
}

// A difference of 0 is said as "on target"; a failed level names neither stars nor difference.
TEST(BoardSpeech, SaysTheStarsAndTheDifferenceAtTheEnd) {
    EXPECT_EQ(BoardSpeech::End(true, 4, 4, 0), "Level complete. 4 of 4 stars, on target.");
    EXPECT_EQ(BoardSpeech::End(true, 2, 4, 7), "Level complete. 2 of 4 stars, 7 away.");
    EXPECT_EQ(BoardSpeech::End(false, 0, 4, 12), "Level failed.");
}

}  // namespace
