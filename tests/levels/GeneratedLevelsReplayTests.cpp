/*
 * Builds levels in bulk for each mode and number pool and replays their stored solutions, then
 * looks closely at the fixed first Classic level and at the star thresholds. SolutionReplay::Check
 * is the common judge: it gives an empty text for a good solution and otherwise the reason. The
 * generated levels must also draw on their pool and keep their target within the range of their
 * difficulty.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "config/Config.h"
#include "levels/LevelData_Move.h"
#include "levels/LevelData_Time.h"
#include "levels/LevelSceneDefaults.h"
#include "levels/SolutionReplay.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "puzzle/LevelGenerator.h"
#include "puzzle/ReachabilityChecker.h"

using namespace Game::Behaviours;
using Game::Models::Config;

// A case's parameters are shown by name, not as raw bytes.
namespace Game::Behaviours {
// GoogleTest finds this through argument-dependent lookup, so it has to stand in the namespace of
// GameMode.
void PrintTo(GameMode mode, std::ostream* os) {
    *os << ToString(mode);
}
}  // namespace Game::Behaviours

namespace {

// Thousands of built levels per mode and pool, each checked the way the board
// would play it: the stored solution must use all six numbers and end on the target.
class GeneratedLevels : public ::testing::TestWithParam<std::tuple<GameMode, int>> {
protected:
    Platform::ScopedPlayerPrefs prefs;
};

TEST_P(GeneratedLevels, EverySolutionReplaysToItsTarget) {
    const auto [mode, pool] = GetParam();
    // Both settings are written before the builders are made, so they are in force for the whole
    // of the building.
    Platform::PlayerPrefs::SetInt("GenerationArray", pool);
    Platform::PlayerPrefs::SetInt("MaxDifficulty", 6);  // every difficulty of the table
    auto builders = LevelSceneDefaults::Builders();
    auto& builder = *builders.at(mode);
    const auto poolNumbers = Game::PuzzleGenerator::LevelGenerator::NumberPool(pool);
    const std::set<int> allowed(poolNumbers.begin(), poolNumbers.end());

    const int chapters = 200;
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        for (int level = 1; level <= Config::ChapterLevelCount; ++level) {
            // The fixed level is not drawn from the pool or the target ranges, so the checks below
            // do not apply; it has its own test further down.
            if (mode == GameMode::Classic && chapter == 1 && level == 1) continue;  // the predefined one
            // Pool 0 builds from the mode's own seed and pool 1 from that seed plus 1000, so a
            // failure can be built again from its mode, pool, chapter and level.
            auto data = builder.Build(chapter, level, Config::GetSeed(mode) + 1000 * pool);
            const std::string where = std::to_string(chapter) + "-" + std::to_string(level);
            ASSERT_EQ(SolutionReplay::Check(*data), "") << where << " " << data->Solution;
            ASSERT_EQ(data->Digits.size(), 6u) << where;
            // A set drops duplicates, so a size of 6 means that all six numbers differ.
            EXPECT_EQ(std::set<int>(data->Digits.begin(), data->Digits.end()).size(), 6u) << where;
            for (int d : data->Digits) EXPECT_TRUE(allowed.contains(d)) << where << " " << d;
            // The 6 has to match the MaxDifficulty stored above, or the range looked up would
            // belong to another difficulty than the one built. Both ends of the range are allowed
            // as targets.
            const int difficulty = LevelBuilderBase::DifficultyCurve(level, 6);
            const auto [low, high] = Game::PuzzleGenerator::LevelGenerator::TargetRanges().at(difficulty);
            EXPECT_GE(data->TargetNumber, low) << where;
            EXPECT_LE(data->TargetNumber, high) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ModesAndPools, GeneratedLevels,
                         ::testing::Combine(::testing::Values(GameMode::Classic, GameMode::Moves,
                                                              GameMode::Countdown),
                                            ::testing::Values(0, 1)),
                         [](const auto& p) {
                             // Test names may hold only letters, digits and underscores, hence a
                             // plain joining such as "ClassicPool1".
                             return ToString(std::get<0>(p.param)) + "Pool" +
                                    std::to_string(std::get<1>(p.param));
                         });

TEST(FirstClassicLevel, TeachesTheBoardInFiveUnambiguousSteps) {
    auto level = LevelSceneDefaults::FirstClassicLevel();
    ASSERT_EQ(level->Digits.size(), 6u);
    EXPECT_EQ(SolutionReplay::Check(*level), "");
    EXPECT_TRUE(Game::PuzzleGenerator::ReachabilityChecker::IsReachable(level->TargetNumber, level->Digits));
    EXPECT_EQ(std::set<int>(level->Digits.begin(), level->Digits.end()).size(), 6u);

    // Each step takes two numbers and leaves one, so using up six numbers takes exactly five
    // steps.
    auto replay = SolutionReplay::Replay(level->Digits, level->Solution);
    ASSERT_EQ(replay.Steps.size(), 5u);
    EXPECT_EQ(SolutionReplay::SplitSteps(level->Solution).size(), 5u);
    std::set<OperationMode> operators;
    std::vector<int> board = level->Digits;
    for (size_t i = 0; i < replay.Steps.size(); ++i) {
        const ReplayStep& step = replay.Steps[i];
        operators.insert(step.Operator);
        if (i > 0) {
            EXPECT_EQ(step.Left, replay.Steps[i - 1].Result)
                << "step " << i << " starts from the last result";
        }
        // Erasing at the found position removes a single tile, even if another tile shows the same
        // number.
        board.erase(std::find(board.begin(), board.end(), step.Left));
        board.erase(std::find(board.begin(), board.end(), step.Right));
        if (i + 1 < replay.Steps.size()) {
            // The level ends when the selected tile shows the target, so only the last step may.
            EXPECT_NE(step.Result, level->TargetNumber) << "step " << i;
            // Counted before the result is put back: no other tile may show the same number, so
            // the next step's left number can mean only one tile.
            EXPECT_EQ(std::count(board.begin(), board.end(), step.Result), 0) << "step " << i;
        }
        board.push_back(step.Result);
    }
    // Five steps share four operators, so one of them comes twice.
    EXPECT_EQ(operators.size(), 4u) << "every operator is shown once";
    // A starting tile that already showed the target would end the level before any step.
    EXPECT_EQ(std::count(level->Digits.begin(), level->Digits.end(), level->TargetNumber), 0);
}

TEST(StarThresholds, AreOnePerStarAscendingFromZero) {
    auto offsets = LevelSceneDefaults::StarThresholds();
    EXPECT_TRUE(offsets->IsValid());
    EXPECT_EQ(offsets->Offsets().front(), 0);
    EXPECT_EQ(offsets->Offsets(), (std::vector<int>{0, 3, 6, 10}));

    // Refused in turn for having three offsets instead of four, for 10 standing before 5, and for
    // starting below zero.
    EXPECT_FALSE(Game::Models::PassOffsets({0, 5, 10}).IsValid());
    EXPECT_FALSE(Game::Models::PassOffsets({0, 10, 5, 20}).IsValid());
    EXPECT_FALSE(Game::Models::PassOffsets({-1, 5, 10, 20}).IsValid());
    EXPECT_TRUE(Game::Models::PassOffsets({0, 5, 10, 20}).IsValid());
}

}  // namespace
