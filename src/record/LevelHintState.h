#pragma once

#include <string>
#include <string_view>

#include "platform/math/Vector2.h"

namespace Game::Models {

// How far the hints of one level are revealed: Level is (chapter, level
// within the chapter) of the level the state belongs to.
struct LevelHintState {
    Platform::Vector2Int Level{0, 0};
    int UnlockedSteps = 2;

    bool operator==(const LevelHintState&) const = default;

    // {"Level":{"x":0,"y":0},"UnlockedSteps":2}
    std::string ToJson() const;
    // Fields missing from the text keep their defaults; empty text, or text
    // that is no JSON object, gives a new state (the latter with an error line).
    static LevelHintState FromJson(std::string_view text);
};

}  // namespace Game::Models
