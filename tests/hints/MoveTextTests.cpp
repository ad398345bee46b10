/*
 * Checks the text of a whole move, built from its numbers and mode, and of a stored step, whose
 * operator is swapped for the sign on the button.
 */
#include "hints/MoveText.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Behaviours;

// The lists write each operator as its button shows it, never the stored "x" or "/".
TEST(MoveText, MovesAndStepsUseTheButtonsSigns) {
    struct Case {
        OperationMode mode;
        int one, two, result;
        const char* move;
        const char* stored;
        const char* step;
    };
    const Case cases[] = {{OperationMode::Add, 25, 2, 27, "25 + 2 = 27", "25 + 2", "25 + 2"},
                          {OperationMode::Substract, 10, 5, 5, "10 - 5 = 5", "10 - 5", "10 - 5"},
                          {OperationMode::Multiply, 27, 3, 81, "27 \u00d7 3 = 81", "27 x 3", "27 \u00d7 3"},
                          {OperationMode::Divide, 40, 2, 20, "40 \u00f7 2 = 20", "40 / 2", "40 \u00f7 2"}};
    for (const Case& c : cases) {
        // The move takes its mode before the result, an order that differs from the fields of
        // Case.
        EXPECT_EQ(MoveText({c.one, c.two, c.mode, c.result}), c.move);
        EXPECT_EQ(StepText(c.stored), c.step);
    }
    EXPECT_EQ(StepText("25 ^ 2"), "25 ^ 2") << "a step that does not parse is shown as it is";
}

}  // namespace
