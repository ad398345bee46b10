#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/GameMode.h"

namespace Game::Behaviours {

// A level by its place, written MODE-CHAPTER-LEVEL ("Moves-3-2"): the
// generator is deterministic, so the place is the whole level.
struct LevelCode {
    GameMode Mode = GameMode::Classic;
    int Chapter = 1;
    int Level = 1;  // 1..6 within the chapter

    bool operator==(const LevelCode&) const = default;

    // "Moves-3-2", the form links carry.
    std::string ToString() const;
    // "Moves 3-2", the form players read.
    std::string DisplayName() const;
};

// A parse: the code, or why the text is not one.
struct LevelCodeParse {
    std::optional<LevelCode> Code;
    std::string Error;  // empty when Code is set
};

// The mode name in any letter case, a chapter from 1 to Config::LastChapter
// and a level from 1 to 6, each number in plain decimal digits.
LevelCodeParse ParseLevelCode(std::string_view text);

}  // namespace Game::Behaviours
