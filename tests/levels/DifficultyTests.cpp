/*
 * Checks how the difficulty of a level follows from its position in the chapter and a configured
 * cap. The first test calls the static curve function directly; the fixture tests go through the
 * builders, which read the cap from Config, apply the curve and log the result with the cap's
 * source. The remote config source is global state, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include <map>

#include "config/Config.h"
#include "levels/LevelBuilder_MoveRestricted.h"
#include "levels/LevelBuilder_Normal.h"
#include "levels/LevelBuilder_TimeRestricted.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

using namespace Game::Behaviours;
using Game::Models::Config;
using Game::Models::ConfigValueSource;
using Game::Models::RemoteConfigValue;

namespace {

TEST(Difficulty, EveryChapterClimbsTheCurveOfTheCap) {
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int before
    // the minus applies. In these rows caps below 1 act like 1 and caps above 6 act like 6.
    const std::map<int, std::array<int, 6>> curve = {
        {-2147483647 - 1, {1, 1, 1, 1, 1, 1}},
        {-3, {1, 1, 1, 1, 1, 1}},
        {0, {1, 1, 1, 1, 1, 1}},
        {1, {1, 1, 1, 1, 1, 1}},
        {2, {1, 1, 1, 1, 1, 2}},
        {3, {1, 1, 1, 2, 2, 3}},
        {4, {1, 1, 2, 2, 3, 4}},
        {5, {1, 1, 2, 3, 4, 5}},
        {6, {1, 2, 3, 4, 5, 6}},
        {9, {1, 2, 3, 4, 5, 6}},
        {2147483647, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& [cap, expected] : curve)
        for (int level = 1; level <= 6; ++level)
            EXPECT_EQ(LevelBuilderBase::DifficultyCurve(level, cap), expected[level - 1])
                << "cap " << cap << " level " << level;
    // Outside the chapter's range the curve stays defined.
    EXPECT_EQ(LevelBuilderBase::DifficultyCurve(0, 6), 1);
    // The result is not clamped to the cap here: the largest level gives the largest int, without
    // overflow on the way.
    EXPECT_EQ(LevelBuilderBase::DifficultyCurve(2147483647, 6), 2147483647);
    EXPECT_EQ(LevelBuilderBase::DifficultyCurve(-2147483647 - 1, 6), 1);
}

class DifficultyTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Log::SetConsoleEnabled(false); }
    void TearDown() override {
        Platform::Log::SetConsoleEnabled(true);
        Config::SetRemoteSource(nullptr);
    }
    Platform::ScopedPlayerPrefs prefs;
};

TEST_F(DifficultyTest, TheConfiguredCapIsReadAndLoggedWithItsSource) {
    Platform::PlayerPrefs::SetInt("MaxDifficulty", 6);
    LevelBuilder_Normal builder;
    Platform::LogCapture log;
    EXPECT_EQ(builder.GetDifficulty(4, GameMode::Classic), 4);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "Difficulty: 4, MaxDifficulty: 6, Source: StaticValue");

    class Remote : public Game::Models::IRemoteConfigSource {
        RemoteConfigValue GetConfig(const std::string& key) const override {
            return key == "MaxDifficulty" ? RemoteConfigValue("3", ConfigValueSource::RemoteValue)
                                          : RemoteConfigValue();
        }
    };
    // The remote value 3 wins over the stored 6, so level 6 now gives 3.
    Config::SetRemoteSource(std::make_shared<Remote>());
    log.Clear();
    EXPECT_EQ(builder.GetDifficulty(6, GameMode::Classic), 3);
    EXPECT_EQ(log.Lines().at(0), "Difficulty: 3, MaxDifficulty: 3, Source: RemoteValue");
}

TEST_F(DifficultyTest, EveryBuilderFollowsTheClassicCap) {
    // The two mode-specific keys are set high so that a builder reading its own key would draw a
    // target above 100.
    Platform::PlayerPrefs::SetInt("MaxDifficulty", 1);
    Platform::PlayerPrefs::SetInt("MaxDifficultyMove", 6);
    Platform::PlayerPrefs::SetInt("MaxDifficultyTime", 6);
    LevelBuilder_MoveRestricted moves;
    LevelBuilder_TimeRestricted countdown;
    Platform::LogCapture log;
    // Level 6 at cap 1 draws a difficulty-1 target (20..100); cap 6 would give 401..500.
    EXPECT_LE(moves.Build(5, 6, 11)->TargetNumber, 100);
    EXPECT_LE(countdown.Build(5, 6, 73)->TargetNumber, 100);
    // One line from each of the two builds.
    EXPECT_EQ(log.Count("Difficulty: 1, MaxDifficulty: 1, Source: StaticValue"), 2u);
}

}  // namespace
