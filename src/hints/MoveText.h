#pragma once

#include <string>
#include <string_view>

#include "config/OperationMode.h"
#include "play/SolutionStep.h"

namespace Game::Behaviours {

// An operator's sign as the board's buttons show it: "+", "-", "×", "÷".
std::string_view ShownSign(OperationMode mode);

// A move of the player as the lists show it: "25 + 2 = 27", "27 × 3 = 81".
std::string MoveText(const Models::SolutionStep& step);

// A stored solution step ("13 x 5") with the signs the buttons show ("13 × 5");
// one that does not parse comes back unchanged.
std::string StepText(std::string_view step);

}  // namespace Game::Behaviours
