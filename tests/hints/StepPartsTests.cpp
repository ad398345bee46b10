/*
 * Feeds a table of step strings to StepParts::Parse and checks that a well-formed one gives both
 * operands and the sign, while a malformed one gives an empty result.
 */
#include "hints/StepParts.h"

#include <gtest/gtest.h>

namespace {

using Game::Behaviours::StepParts;

TEST(StepParts, ReadsOperandsAndSignBetweenSingleSpaces) {
    struct Case {
        const char* step;
        bool ok;
        int first = 0;
        const char* sign = "";
        int second = 0;
    };
    // In the last row 99999999999 is above the 32-bit limit of 2147483647, so the step is refused
    // rather than cut down to another number.
    const Case cases[] = {{"25 + 2", true, 25, "+", 2},
                          {"100 - 75", true, 100, "-", 75},
                          {"3 x 3", true, 3, "x", 3},
                          {"40 / 2", true, 40, "/", 2},
                          {"25+2", false},
                          {"25 + ", false},
                          {" + 2", false},
                          {"25 ^ 2", false},
                          {"2a + 2", false},
                          {"25  + 2", false},
                          {"25 + 2 ", false},
                          {"99999999999 + 1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const auto parts = StepParts::Parse(c.step);
        // Stops the test on a mismatch, so parts is not dereferenced while empty.
        ASSERT_EQ(parts.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(parts->First, c.first);
        EXPECT_EQ(parts->Sign, c.sign);
        EXPECT_EQ(parts->Second, c.second);
    }
}

}  // namespace
