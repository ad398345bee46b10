#pragma once

#include <string>

namespace Game::Behaviours {

// Skip solves the level, Hint reveals solution steps, Key buys a retry.
enum class BoosterType { Skip = 0, Hint = 1, Key = 2 };

// "Skip", "Hint", "Key": also the labels of the per-level use tally and of analytics.
inline std::string ToString(BoosterType type) {
    switch (type) {
        case BoosterType::Skip:
            return "Skip";
        case BoosterType::Hint:
            return "Hint";
        case BoosterType::Key:
            return "Key";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Game::Behaviours
