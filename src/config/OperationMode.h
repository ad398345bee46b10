/*
 * Names the board's four operators and converts them to a word or a sign, and a sign back to its
 * operator.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::Behaviours {

// The four operators of the board.
enum class OperationMode { Add = 0, Substract = 1, Multiply = 2, Divide = 3 };

inline std::string ToString(OperationMode mode) {
    switch (mode) {
        case OperationMode::Add:
            return "Add";
        case OperationMode::Substract:
            return "Substract";
        case OperationMode::Multiply:
            return "Multiply";
        case OperationMode::Divide:
            return "Divide";
    }
    // Reached only by a value cast from outside the enum; 7, for instance, comes back as "7".
    return std::to_string(static_cast<int>(mode));
}

// The sign a solution step writes: "+", "-", "x", "/".
inline std::string_view OperationSign(OperationMode mode) {
    switch (mode) {
        case OperationMode::Add:
            return "+";
        case OperationMode::Substract:
            return "-";
        case OperationMode::Multiply:
            return "x";
        case OperationMode::Divide:
            return "/";
    }
    // OperationFromSign does not accept "?", so a value outside the enum cannot be read back.
    return "?";
}

// Matches the exact signs OperationSign writes: multiplication is the lower-case letter, so "*",
// "X" and empty text give nullopt.
inline std::optional<OperationMode> OperationFromSign(std::string_view sign) {
    if (sign == "+") return OperationMode::Add;
    if (sign == "-") return OperationMode::Substract;
    if (sign == "x") return OperationMode::Multiply;
    if (sign == "/") return OperationMode::Divide;
    return std::nullopt;
}

}  // namespace Game::Behaviours
