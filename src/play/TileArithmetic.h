#pragma once

#include <cstdint>
#include <optional>

#include "config/OperationMode.h"

namespace Game::Behaviours {

// The arithmetic of one move on the board, with the board's rules: sums,
// differences and products wrap in signed 32 bits as the level generator
// computes them; a negative difference, a division with a remainder, by
// zero, or whose quotient does not fit in 32 bits is not a move.
class TileArithmetic {
public:
    // left (op) right, or nothing for a wrong attempt.
    static std::optional<int> Apply(OperationMode op, int left, int right);

    // |target - number| without overflow (0 .. 2^32 - 1).
    static std::int64_t Distance(int target, int number);
};

}  // namespace Game::Behaviours
