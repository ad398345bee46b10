#pragma once

#include "config/OperationMode.h"

namespace Game::Models {

// One accepted move of the player.
class SolutionStep {
public:
    SolutionStep() = default;
    SolutionStep(int digitOne, int digitTwo, Behaviours::OperationMode op, int result)
        : DigitOne(digitOne), DigitTwo(digitTwo), Operator(op), Result(result) {}

    int DigitOne = 0;  // the first operand (the tile tapped first)
    int DigitTwo = 0;
    Behaviours::OperationMode Operator = Behaviours::OperationMode::Add;
    int Result = 0;
};

}  // namespace Game::Models
