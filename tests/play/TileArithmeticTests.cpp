/*
 * Pins down the arithmetic for combining two tiles and the distance used for scoring. Apply
 * returns no value for a move the board refuses; otherwise it returns a 32-bit result that may
 * have wrapped.
 */
#include "play/TileArithmetic.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace {

using Game::Behaviours::OperationMode;
using Game::Behaviours::TileArithmetic;

TEST(TileArithmetic, FollowsTheBoardRules) {
    struct Case {
        OperationMode op;
        int a;
        int b;
        std::optional<int> result;
    };
    // Sums and products wrap at 32 bits: 100000 * 100000 is 10000000000, less 2 * 4294967296
    // leaves 1410065408. Subtraction is refused when the wrapped result is negative, whatever the
    // signs of the operands, so -5 minus -8 gives 3. Division needs a non-zero divisor and no
    // remainder.
    const Case cases[] = {
        {OperationMode::Add, 25, 2, 27},
        {OperationMode::Substract, 5, 3, 2},
        {OperationMode::Substract, 5, 5, 0},             // zero is a result
        {OperationMode::Substract, 3, 5, std::nullopt},  // the left operand is the first tile
        {OperationMode::Multiply, 27, 3, 81},
        {OperationMode::Divide, 8, 2, 4},
        {OperationMode::Divide, 0, 5, 0},
        {OperationMode::Divide, 7, 2, std::nullopt},
        {OperationMode::Divide, 5, 0, std::nullopt},
        {OperationMode::Divide, 0, 0, std::nullopt},
        {OperationMode::Divide, INT_MIN, -1, std::nullopt},  // no 32-bit quotient
        {OperationMode::Add, INT_MAX, 1, INT_MIN},           // wraps like the generator
        {OperationMode::Multiply, 65536, 65536, 0},
        {OperationMode::Multiply, 100000, 100000, 1410065408},
        {OperationMode::Substract, INT_MAX, -1, std::nullopt},  // wraps to INT_MIN: negative
        {OperationMode::Substract, -5, -8, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TileArithmetic::Apply(c.op, c.a, c.b), c.result)
            << c.a << " " << static_cast<int>(c.op) << " " << c.b;
}

// The result is absolute, so swapping the arguments changes nothing, and it needs 64 bits because
// the widest gap exceeds INT_MAX.
TEST(TileArithmetic, DistanceNeverOverflows) {
    EXPECT_EQ(TileArithmetic::Distance(50, 52), 2);
    EXPECT_EQ(TileArithmetic::Distance(50, 48), 2);
    EXPECT_EQ(TileArithmetic::Distance(INT_MAX, INT_MIN), 4294967295LL);
    EXPECT_EQ(TileArithmetic::Distance(INT_MIN, INT_MAX), 4294967295LL);
}

}  // namespace
