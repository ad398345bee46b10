/*
 * Checks that a level code such as "Moves-3-2" is read into mode, chapter and level, refused with
 * a telling reason, and written back. A good parse holds a code and no error; a bad one holds an
 * error and no code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/Config.h"
#include "levels/LevelCode.h"

using namespace Game::Behaviours;
using Game::Models::Config;

namespace {

TEST(LevelCode, ReadsEveryModeInAnyLetterCase) {
    // Leading zeros are accepted, so 007 is chapter 7. Chapter 89478485 is the last one allowed;
    // the next is refused in the test below.
    const std::vector<std::pair<std::string, LevelCode>> valid = {
        {"Classic-12-3", {GameMode::Classic, 12, 3}},
        {"Moves-3-2", {GameMode::Moves, 3, 2}},
        {"Countdown-7-6", {GameMode::Countdown, 7, 6}},
        {"classic-1-1", {GameMode::Classic, 1, 1}},
        {"MOVES-3-2", {GameMode::Moves, 3, 2}},
        {"cOuNtDoWn-2-4", {GameMode::Countdown, 2, 4}},
        {"Moves-89478485-6", {GameMode::Moves, Config::LastChapter, 6}},
        {"Classic-007-1", {GameMode::Classic, 7, 1}},
    };
    for (const auto& [text, code] : valid) {
        const LevelCodeParse parse = ParseLevelCode(text);
        ASSERT_TRUE(parse.Code) << text << ": " << parse.Error;
        EXPECT_EQ(*parse.Code, code) << text;
        EXPECT_TRUE(parse.Error.empty()) << text;
    }
}

TEST(LevelCode, RefusesEachBadFormWithItsReason) {
    // A wrong number of parts is a fault of form, while an empty part is a fault of that part:
    // "Moves--3-2" has four parts, but "Moves--2" has three with an empty chapter. Spaces and plus
    // signs are not skipped.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"", "MODE-CHAPTER-LEVEL"},
        {"Moves", "MODE-CHAPTER-LEVEL"},
        {"Moves-3", "MODE-CHAPTER-LEVEL"},
        {"Moves-3-2-1", "MODE-CHAPTER-LEVEL"},
        {"Moves--3-2", "MODE-CHAPTER-LEVEL"},
        {"Move-3-2", "mode"},
        {"Zen-3-2", "mode"},
        {"-3-2", "mode"},
        {"Moves 3-2", "MODE-CHAPTER-LEVEL"},
        {" Moves-3-2", "mode"},
        {"Moves-0-2", "chapter"},
        {"Moves-89478486-2", "chapter"},
        {"Moves-99999999999999999999-2", "chapter"},
        {"Moves-+3-2", "chapter"},
        {"Moves- 3-2", "chapter"},
        {"Moves--2", "chapter"},
        {"Moves-3-0", "level"},
        {"Moves-3-7", "level"},
        {"Moves-3-2 ", "level"},
        {"Moves-3-", "level"},
        {"Moves-3-x", "level"},
    };
    for (const auto& [text, reason] : bad) {
        const LevelCodeParse parse = ParseLevelCode(text);
        EXPECT_FALSE(parse.Code) << '"' << text << '"';
        // Only the word has to occur in the message, so the rest of the wording may change.
        EXPECT_NE(parse.Error.find(reason), std::string::npos) << '"' << text << "\": " << parse.Error;
    }
}

TEST(LevelCode, WritesTheFormsLinksAndPlayersUse) {
    const LevelCode code{GameMode::Countdown, 7, 6};
    EXPECT_EQ(code.ToString(), "Countdown-7-6");
    EXPECT_EQ(code.DisplayName(), "Countdown 7-6");
    EXPECT_EQ(ParseLevelCode(code.ToString()).Code, code);
}

}  // namespace
