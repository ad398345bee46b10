/*
 * Formats stored solution steps and player moves for display. Both formatters take their operator
 * from ShownSign, so the two kinds of text use the same signs.
 */
#include "hints/MoveText.h"

#include "hints/StepParts.h"

namespace Game::Behaviours {

std::string_view ShownSign(OperationMode mode) {
    switch (mode) {
        case OperationMode::Multiply:
            // The UTF-8 bytes of the sign, written as escapes so the text does not depend on the
            // source file's encoding.
            return "\xC3\x97";
        case OperationMode::Divide:
            return "\xC3\xB7";
        case OperationMode::Add:
        case OperationMode::Substract:
            break;
    }
    return OperationSign(mode);
}

std::string MoveText(const Models::SolutionStep& step) {
    return std::to_string(step.DigitOne) + " " + std::string(ShownSign(step.Operator)) + " " +
           std::to_string(step.DigitTwo) + " = " + std::to_string(step.Result);
}

// A step whose sign matches no operator also comes back unchanged.
std::string StepText(std::string_view step) {
    const std::optional<StepParts> parts = StepParts::Parse(step);
    const std::optional<OperationMode> mode = parts ? OperationFromSign(parts->Sign) : std::nullopt;
    if (!mode) return std::string(step);
    return std::to_string(parts->First) + " " + std::string(ShownSign(*mode)) + " " +
           std::to_string(parts->Second);
}

}  // namespace Game::Behaviours
