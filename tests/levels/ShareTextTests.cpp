/*
 * Checks the one line a player shares: level name, four stars filled from the left, moves, miss
 * and link.
 */
#include <gtest/gtest.h>

#include <string>

#include "levels/ShareText.h"

using namespace Game::Behaviours;

namespace {

TEST(ShareText, TellsStarsMovesAndTheMissFollowedByTheLink) {
    struct Case {
        const char* name;
        LevelCode code;
        int stars;
        long distance;
        int moves;
        const char* base;
        const char* text;
    };
    // A distance of 0 leaves out the "away" part, and a single move is written without the plural.
    // An empty base gives the bare level code instead of a link, and a fragment already in the
    // base is replaced, so Zen-1-1 gives way to Moves-3-2.
    const Case cases[] = {
        {"exact",
         {GameMode::Classic, 12, 3},
         4,
         0,
         5,
         "https://numora.example/play",
         "Numora Classic 12-3 ★★★★ 5 moves https://numora.example/play#/level/Classic-12-3"},
        {"near",
         {GameMode::Countdown, 7, 6},
         2,
         7,
         4,
         "https://numora.example/",
         "Numora Countdown 7-6 ★★☆☆ 4 moves, 7 away https://numora.example/#/level/Countdown-7-6"},
        {"Moves", {GameMode::Moves, 3, 2}, 3, 2, 1, "", "Numora Moves 3-2 ★★★☆ 1 move, 2 away Moves-3-2"},
        {"a base with its own fragment",
         {GameMode::Moves, 3, 2},
         0,
         30,
         8,
         "https://x.example/p#/level/Zen-1-1",
         "Numora Moves 3-2 ☆☆☆☆ 8 moves, 30 away https://x.example/p#/level/Moves-3-2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShareText::Compose(c.code, c.stars, c.distance, c.moves, c.base), c.text) << c.name;
}

}  // namespace
