/*
 * Builds the one-line result text of a finished level, ending in its link, or in the bare level
 * code when there is no link base.
 */
#include "levels/ShareText.h"

#include <algorithm>

#include "config/Config.h"

namespace Game::Behaviours {

using Models::Config;

std::string ShareText::Link(const LevelCode& code, std::string_view base) {
    if (base.empty()) return code.ToString();
    // Without a '#', find returns npos and substr keeps the whole base.
    return std::string(base.substr(0, base.find('#'))) + "#/level/" + code.ToString();
}

std::string ShareText::Compose(const LevelCode& code, int stars, std::int64_t distance, int moves,
                               std::string_view linkBase) {
    // Clamping keeps the row at full length with a star count out of range.
    const int lit = std::clamp(stars, 0, Config::LevelMaxStarCount);
    std::string text = "Numora " + code.DisplayName() + " ";
    for (int i = 0; i < Config::LevelMaxStarCount; ++i) text += i < lit ? "\u2605" : "\u2606";
    text += " " + std::to_string(moves) + (moves == 1 ? " move" : " moves");
    if (distance != 0) text += ", " + std::to_string(distance) + " away";
    return text + " " + Link(code, linkBase);
}

}  // namespace Game::Behaviours
