/*
 * Checks the JSON text of a hint state in both directions. Writing must give an exact string,
 * while reading is lenient: absent fields keep their defaults, a level of (0, 0) and 2 unlocked
 * steps, and unknown fields are ignored.
 */
#include "record/LevelHintState.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

using Game::Models::LevelHintState;

namespace {

TEST(LevelHintState, WritesTheEngineJsonForm) {
    EXPECT_EQ(LevelHintState{}.ToJson(), R"({"Level":{"x":0,"y":0},"UnlockedSteps":2})");
    EXPECT_EQ((LevelHintState{{12, 5}, 4}).ToJson(), R"({"Level":{"x":12,"y":5},"UnlockedSteps":4})");
}

TEST(LevelHintState, ReadsBackAndKeepsDefaultsForMissingFields) {
    EXPECT_EQ(LevelHintState::FromJson(R"({"Level":{"x":12,"y":5},"UnlockedSteps":4})"),
              (LevelHintState{{12, 5}, 4}));
    EXPECT_EQ(LevelHintState::FromJson(R"({"UnlockedSteps":3})"), (LevelHintState{{0, 0}, 3}));
    EXPECT_EQ(LevelHintState::FromJson(R"({"Level":{"y":6},"Other":1})"), (LevelHintState{{0, 6}, 2}));
}

TEST(LevelHintState, UnreadableTextGivesANewState) {
    Platform::LogCapture log;
    EXPECT_EQ(LevelHintState::FromJson(""), LevelHintState{});
    // Empty text is the normal case of nothing saved, so it logs nothing; the three bad texts
    // below log one line each.
    EXPECT_TRUE(log.Lines().empty());
    for (const char* text : {"{broken", "[1,2]", "7"})
        EXPECT_EQ(LevelHintState::FromJson(text), LevelHintState{});
    EXPECT_EQ(log.Lines().size(), 3u);
}

}  // namespace
