#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/OperationMode.h"

namespace Game::Behaviours {

// One step of a stored solution ("25 + 2") as the board plays it: the first
// operand, the operator sign and the second operand.
struct StepParts {
    int First = 0;
    std::string Sign;
    int Second = 0;

    // The three parts between single spaces; nothing when an operand is no
    // whole number or the sign is none of "+", "-", "x", "/".
    static std::optional<StepParts> Parse(std::string_view step);
};

}  // namespace Game::Behaviours
