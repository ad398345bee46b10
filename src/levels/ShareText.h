#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "levels/LevelCode.h"

namespace Game::Behaviours {

// What a finished level shares: "Numora Moves 3-2 ★★★☆ 5 moves, 2 away"
// (lit and unlit stars out of four, the moves made, the distance when the
// target was missed) and the level's link.
struct ShareText {
    // `base` followed by "#/level/CODE" (any fragment of `base` replaced);
    // without a base, the bare code.
    static std::string Link(const LevelCode& code, std::string_view base);
    static std::string Compose(const LevelCode& code, int stars, std::int64_t distance, int moves,
                               std::string_view linkBase);
};

}  // namespace Game::Behaviours
