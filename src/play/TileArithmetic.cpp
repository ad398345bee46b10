/*
 * Works out one move by handing the arithmetic to Int32Math and turning results the board does not
 * allow into an empty optional.
 */
#include "play/TileArithmetic.h"

#include "puzzle/Int32Math.h"

namespace Game::Behaviours {

namespace Math = Game::PuzzleGenerator::Int32Math;

std::optional<int> TileArithmetic::Apply(OperationMode op, int left, int right) {
    switch (op) {
        case OperationMode::Add:
            return Math::Add(left, right);
        case OperationMode::Substract: {
            const int difference = Math::Sub(left, right);
            // 3 - 5 gives -2 and is refused, while 5 - 5 gives 0 and is a move.
            if (difference < 0) return std::nullopt;
            return difference;
        }
        case OperationMode::Multiply:
            return Math::Mul(left, right);
        case OperationMode::Divide: {
            int quotient = 0;
            if (!Math::ExactQuotient(left, right, quotient)) return std::nullopt;
            return quotient;
        }
    }
    return std::nullopt;
}

std::int64_t TileArithmetic::Distance(int target, int number) {
    // The arguments swap places, which makes no difference to an absolute distance.
    return Math::Distance(number, target);
}

}  // namespace Game::Behaviours
