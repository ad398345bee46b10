/*
 * Turns level codes into text and back. Parsing cuts the text at its two dashes, then checks mode,
 * chapter and level in that order and returns the message of the first that fails. ToString writes
 * the form the parser accepts, while DisplayName puts a space after the mode and so cannot be
 * parsed back.
 */
#include "levels/LevelCode.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "config/Config.h"

namespace Game::Behaviours {

using Models::Config;

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts matter too: std::tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<GameMode> ModeNamed(std::string_view name) {
    for (const GameMode mode : kGameModes)
        if (SameLetters(name, Behaviours::ToString(mode))) return mode;
    return std::nullopt;
}

// Digits only: no sign, no spaces; a number too long for an int is out of range.
std::optional<int> InRange(std::string_view digits, int first, int last) {
    // std::from_chars would accept a leading minus and stop quietly at the first non-digit, so the
    // characters are checked beforehand. Leading zeros pass: "03" gives 3.
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || value < first || value > last)
        return std::nullopt;
    return value;
}

LevelCodeParse Failed(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

std::string LevelCode::ToString() const {
    return Behaviours::ToString(Mode) + "-" + std::to_string(Chapter) + "-" + std::to_string(Level);
}

std::string LevelCode::DisplayName() const {
    return Behaviours::ToString(Mode) + " " + std::to_string(Chapter) + "-" + std::to_string(Level);
}

LevelCodeParse ParseLevelCode(std::string_view text) {
    const size_t first = text.find('-');
    // With no first dash, npos is passed on as it is; npos + 1 would wrap to 0 and search from the
    // start.
    const size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
    // Exactly two dashes are required. "Moves-3-2" has them at 5 and 7, giving "Moves", "3" and
    // "2"; "Moves--2" gets through here and fails on its empty chapter.
    if (second == std::string_view::npos || text.find('-', second + 1) != std::string_view::npos)
        return Failed("a level code is MODE-CHAPTER-LEVEL, such as Moves-3-2");
    const std::string_view modeName = text.substr(0, first);
    const std::string_view chapterText = text.substr(first + 1, second - first - 1);
    const std::string_view levelText = text.substr(second + 1);

    const std::optional<GameMode> mode = ModeNamed(modeName);
    if (!mode)
        return Failed("the mode must be Classic, Moves or Countdown, not \"" + std::string(modeName) + "\"");
    const std::optional<int> chapter = InRange(chapterText, 1, Config::LastChapter);
    if (!chapter)
        return Failed("the chapter must be from 1 to " + std::to_string(Config::LastChapter) + ", not \"" +
                      std::string(chapterText) + "\"");
    const std::optional<int> level = InRange(levelText, 1, Config::ChapterLevelCount);
    if (!level)
        return Failed("the level must be from 1 to " + std::to_string(Config::ChapterLevelCount) +
                      ", not \"" + std::string(levelText) + "\"");
    return {LevelCode{*mode, *chapter, *level}, {}};
}

}  // namespace Game::Behaviours
