#pragma once

#include <string>

#include "play/SolutionStep.h"

namespace Game::Behaviours {

// A move of the player as the lists show it: "25 + 2 = 27".
std::string MoveText(const Models::SolutionStep& step);

}  // namespace Game::Behaviours
