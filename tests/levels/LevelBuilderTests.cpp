/*
 * Exercises the level builders from configuration to finished record. A builder takes a chapter, a
 * level and a base seed, works out the difficulty and asks a generator for the target, digits and
 * solution; the Moves and Countdown builders add a move budget or a time. The fixture uses the
 * scene's default builders with the configured seeds, while tests that change builder fields make
 * their own builder. The number pool is read at build time, so a test can change that preference
 * after the fixture has made its builders.
 */
#include <gtest/gtest.h>

#include "config/Config.h"
#include "levels/LevelBuilder_MoveRestricted.h"
#include "levels/LevelBuilder_Normal.h"
#include "levels/LevelBuilder_TimeRestricted.h"
#include "levels/LevelData_Move.h"
#include "levels/LevelData_Time.h"
#include "levels/LevelSceneDefaults.h"
#include "levels/SolutionReplay.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

using namespace Game::Behaviours;
using Game::Models::Config;
using Game::Models::LevelData_Move;
using Game::Models::LevelData_Time;

namespace {

class LevelBuilderTest : public ::testing::Test {
protected:
    void TearDown() override { Config::SetRemoteSource(nullptr); }
    std::shared_ptr<LevelData> Build(GameMode mode, int chapter, int level) {
        return builders.at(mode)->Build(chapter, level, Config::GetSeed(mode));
    }
    Platform::ScopedPlayerPrefs prefs;
    LevelBuilderDictionary builders = LevelSceneDefaults::Builders();
};

struct KnownLevel {
    GameMode mode;
    int chapter;
    int level;
    int target;
    std::vector<int> digits;
    const char* solution;  // nullptr: not pinned down here
};

// Pins exact output, so a change in the random draws shows up here. For Classic 1-2 the steps run
// 9 + 4 = 13, 3 + 7 = 10, 10 - 5 = 5, 13 x 5 = 65 and 65 - 2 = 63, the target.
TEST_F(LevelBuilderTest, KnownLevelsComeOutExactly) {
    const KnownLevel cases[] = {
        {GameMode::Classic, 1, 2, 63, {9, 4, 3, 7, 2, 5}, "9 + 4_3 + 7_10 - 5_13 x 5_65 - 2_"},
        {GameMode::Classic, 2, 6, 201, {6, 25, 9, 50, 100, 2}, "6 + 25_100 - 9_50 - 31_2 x 91_19 + 182_"},
        {GameMode::Moves, 1, 1, 39, {25, 2, 7, 100, 3, 50}, "25 + 2_7 + 3_100 / 50_27 + 10_2 + 37_"},
        {GameMode::Countdown, 1, 1, 70, {25, 100, 1, 2, 3, 4}, "100 - 25_1 + 2_3 x 3_4 + 75_79 - 9_"},
    };
    for (const auto& c : cases) {
        auto data = Build(c.mode, c.chapter, c.level);
        const std::string where =
            ToString(c.mode) + " " + std::to_string(c.chapter) + "-" + std::to_string(c.level);
        EXPECT_EQ(data->TargetNumber, c.target) << where;
        EXPECT_EQ(data->Digits, c.digits) << where;
        EXPECT_EQ(data->Solution, c.solution) << where;
        EXPECT_EQ(data->Mode, GameMode::Classic) << where;  // the level controller sets the mode
    }
}

TEST_F(LevelBuilderTest, EachModeGivesItsRecordType) {
    auto classic = Build(GameMode::Classic, 3, 2);
    EXPECT_EQ(dynamic_cast<LevelData_Move*>(classic.get()), nullptr);
    EXPECT_EQ(dynamic_cast<LevelData_Time*>(classic.get()), nullptr);

    // With the default scene values the budget is the level plus 6, so level 6 gets 12 moves.
    const std::pair<int, int> moves[] = {{1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {6, 12}};
    for (auto [level, budget] : moves) {
        auto record = std::dynamic_pointer_cast<LevelData_Move>(Build(GameMode::Moves, 4, level));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->MoveCount, budget) << level;
    }
    const std::pair<int, float> times[] = {{1, 30.0f}, {3, 30.0f}, {4, 40.0f}, {6, 40.0f}};
    for (auto [level, seconds] : times) {
        auto record = std::dynamic_pointer_cast<LevelData_Time>(Build(GameMode::Countdown, 9, level));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Time, seconds) << level;
    }
}

TEST_F(LevelBuilderTest, BudgetsAndTimesSetInTheSceneAreUsed) {
    LevelBuilder_MoveRestricted moves;
    // Level 6 reads the sixth entry. The values 20 and 90 differ from the defaults 12 and 40, so a
    // builder ignoring its fields would fail.
    moves._moveRestrictions = {3, 4, 5, 6, 7, 20};
    auto move = std::dynamic_pointer_cast<LevelData_Move>(moves.Build(1, 6, 11));
    ASSERT_TRUE(move);
    EXPECT_EQ(move->MoveCount, 20);
    LevelBuilder_TimeRestricted countdown;
    countdown._levelTimes = {5, 5, 5, 5, 5, 90};
    auto timed = std::dynamic_pointer_cast<LevelData_Time>(countdown.Build(1, 6, 73));
    ASSERT_TRUE(timed);
    EXPECT_EQ(timed->Time, 90.0f);
}

TEST_F(LevelBuilderTest, LevelsWithoutABudgetOrTimeAreRefused) {
    // The default tables cover levels 1 to 6, so the neighbours of that range and a negative level
    // must throw instead of reading outside the table.
    for (int level : {0, 7, -1}) {
        EXPECT_THROW(Build(GameMode::Moves, 1, level), std::out_of_range) << level;
        EXPECT_THROW(Build(GameMode::Countdown, 1, level), std::out_of_range) << level;
    }
}

TEST_F(LevelBuilderTest, TheFirstClassicLevelIsTheOnePredefinedRecordEveryTime) {
    auto first = Build(GameMode::Classic, 1, 1);
    // Compares shared pointers, so both calls must hand back the very same object. The two lines
    // after it compare content.
    EXPECT_EQ(first, Build(GameMode::Classic, 1, 1));
    EXPECT_EQ(first->TargetNumber, LevelSceneDefaults::FirstClassicLevel()->TargetNumber);
    EXPECT_EQ(first->Solution, LevelSceneDefaults::FirstClassicLevel()->Solution);

    // Only Classic has it; the other modes generate their first level.
    EXPECT_NE(Build(GameMode::Moves, 1, 1)->Digits, first->Digits);
    // A generated level is a new, identical record on every build.
    auto a = Build(GameMode::Classic, 1, 2);
    auto b = Build(GameMode::Classic, 1, 2);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Digits, b->Digits);
    EXPECT_EQ(a->Solution, b->Solution);
}

TEST_F(LevelBuilderTest, ModesDifferOnlyThroughTheirSeed) {
    // Gives the three modes one base seed, which leaves the builder type as the sole difference.
    Platform::PlayerPrefs::SetInt("SeedMove", Config::GetSeed(GameMode::Classic));
    Platform::PlayerPrefs::SetInt("SeedTime", Config::GetSeed(GameMode::Classic));
    for (int chapter = 1; chapter <= 3; ++chapter)
        for (int level = 1; level <= 6; ++level) {
            // Classic takes its predefined record here while the others generate theirs, so the
            // levels would not match.
            if (chapter == 1 && level == 1) continue;
            auto classic = Build(GameMode::Classic, chapter, level);
            for (GameMode mode : {GameMode::Moves, GameMode::Countdown}) {
                auto other = Build(mode, chapter, level);
                EXPECT_EQ(other->TargetNumber, classic->TargetNumber);
                EXPECT_EQ(other->Digits, classic->Digits);
                EXPECT_EQ(other->Solution, classic->Solution);
            }
        }
}

TEST_F(LevelBuilderTest, TheNumberPoolFollowsTheConfiguration) {
    Platform::PlayerPrefs::SetInt("GenerationArray", 1);
    auto level = Build(GameMode::Classic, 1, 2);  // level seed 103
    EXPECT_EQ(level->TargetNumber, 63);
    // The seed is unchanged and so is the target of 63; the digits and steps differ because of the
    // pool. The steps give 19, 2, 24 and 39, then 24 + 39 = 63.
    EXPECT_EQ(level->Digits, (std::vector<int>{9, 10, 6, 8, 12, 20}));
    EXPECT_EQ(level->Solution, "9 + 10_8 - 6_12 x 2_20 + 19_24 + 39_");
}

TEST_F(LevelBuilderTest, AValueThatNamesNoPoolIsLoggedAndPoolZeroIsUsed) {
    auto expected = Build(GameMode::Classic, 1, 2);
    Platform::Log::SetConsoleEnabled(false);
    for (int bad : {2, -1, 1000}) {
        Platform::PlayerPrefs::SetInt("GenerationArray", bad);
        // A new capture for each bad value keeps the expected count at one warning for one build.
        Platform::LogCapture log;
        auto level = Build(GameMode::Classic, 1, 2);
        EXPECT_EQ(level->Digits, expected->Digits) << bad;
        EXPECT_EQ(log.Count("GenerationArray " + std::to_string(bad) + " is not a number pool; using pool 0"),
                  1u);
    }
    Platform::Log::SetConsoleEnabled(true);
}

TEST_F(LevelBuilderTest, TheLevelSetToolBuildsChaptersThenLevelsInOrder) {
    auto& builder = *builders.at(GameMode::Moves);
    // The pair holds how many chapters and levels to build, so {2, 3} gives 6 records, with the
    // chapter advancing after its three levels. Zero chapters give an empty set.
    auto set = builder.Editor_GenarateLevelSetUntil(11, {2, 3});
    ASSERT_EQ(set.size(), 6u);
    const std::pair<int, int> order[] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    for (size_t i = 0; i < set.size(); ++i) {
        auto expected = builder.Build(order[i].first, order[i].second, 11);
        EXPECT_EQ(set[i]->Digits, expected->Digits) << i;
        EXPECT_EQ(std::dynamic_pointer_cast<LevelData_Move>(set[i])->MoveCount,
                  std::dynamic_pointer_cast<LevelData_Move>(expected)->MoveCount);
    }
    EXPECT_TRUE(builder.Editor_GenarateLevelSetUntil(11, {0, 6}).empty());
}

TEST_F(LevelBuilderTest, AMissingGeneratorIsAClearError) {
    LevelBuilder_Normal normal;
    EXPECT_THROW(normal.Build(1, 1, 1), std::logic_error);  // no tutorial generator set
    // Level 1-2 goes to the random generator and does not use the tutorial one, so clearing the
    // random generator is what makes the next build fail.
    normal._randomLevelGenerator = nullptr;
    EXPECT_THROW(normal.Build(1, 2, 1), std::logic_error);
}

TEST_F(LevelBuilderTest, TheSelfCheckRefusesALevelWhoseSolutionDoesNotReplay) {
    ASSERT_TRUE(LevelBuilderBase::SelfCheck()) << "the test suite runs with the self-check on";
    LevelBuilder_Normal normal;
    normal._tutorialLevelGenerator = std::make_shared<LevelGenerator_Predefined>();
    // The record claims 24, but its one step gives 3 and leaves four numbers unused, so the
    // self-check throws before the level is handed out.
    normal._tutorialLevelGenerator->_levels.push_back(
        std::make_shared<LevelData>(24, std::vector<int>{1, 2, 3, 4, 5, 6}, "1 + 2_"));
    Platform::Log::SetConsoleEnabled(false);
    EXPECT_THROW(normal.Build(1, 1, 1), std::logic_error);
    Platform::Log::SetConsoleEnabled(true);
}

TEST(LevelGenerator_Predefined, HandsOutItsOwnRecordByGlobalLevel) {
    LevelGenerator_Predefined generator;
    // Each record's target is its index, so the target tells which record was chosen. Chapter 2,
    // level 2 gives (2 - 1) * 6 + 1 = 7, the last one; level 3 would be index 8, and level 0 of
    // chapter 1 would be -1, so both throw.
    for (int i = 0; i < 8; ++i)
        generator._levels.push_back(std::make_shared<LevelData>(i, std::vector<int>{}, ""));
    EXPECT_EQ(generator.Generate(3, 1, 1, 99), generator._levels[0]);
    EXPECT_EQ(generator.Generate(1, 2, 2, 0)->TargetNumber, 7);
    EXPECT_THROW(generator.Generate(1, 2, 3, 0), std::out_of_range);
    EXPECT_THROW(generator.Generate(1, 1, 0, 0), std::out_of_range);
}

TEST(LevelGenerator_Random, LevelSeedWrapsIn32Bits) {
    EXPECT_EQ(LevelGenerator_Random::LevelSeed(1, 1, 2), 103);
    EXPECT_EQ(LevelGenerator_Random::LevelSeed(73, 1, 1), 174);
    // Chapter 1, level 1 adds 101 to the base seed, as 73 giving 174 shows. Adding 101 to
    // 2147483647 wraps around to 100 above the smallest int.
    EXPECT_EQ(LevelGenerator_Random::LevelSeed(2147483647, 1, 1), -2147483647 - 1 + 100);
    EXPECT_EQ(LevelGenerator_Random::LevelSeed(0, 2147483647, 1), 2147483547);
}

TEST(LevelData, DerivedRecordsTakeEverythingButTheMode) {
    LevelData data(39, {25, 2, 7, 100, 3, 50}, "s");
    // Set to something other than the default, so a copied mode would show up below.
    data.Mode = GameMode::Countdown;
    LevelData_Move move(data);
    LevelData_Time time(data);
    for (const LevelData* r : {static_cast<const LevelData*>(&move), static_cast<const LevelData*>(&time)}) {
        EXPECT_EQ(r->TargetNumber, 39);
        EXPECT_EQ(r->Digits, data.Digits);
        EXPECT_EQ(r->Solution, "s");
        EXPECT_EQ(r->Mode, GameMode::Classic);
    }
}

}  // namespace
