/*
 * Joins a step's operands, sign and stored result with single spaces; the result is printed as
 * given, not worked out again.
 */
#include "hints/MoveText.h"

#include "config/OperationMode.h"

namespace Game::Behaviours {

std::string MoveText(const Models::SolutionStep& step) {
    return std::to_string(step.DigitOne) + " " + std::string(OperationSign(step.Operator)) + " " +
           std::to_string(step.DigitTwo) + " = " + std::to_string(step.Result);
}

}  // namespace Game::Behaviours
