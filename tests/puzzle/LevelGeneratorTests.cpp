/*
 * Pins level generation and solving to exact known results, then to rules that hold over many
 * seeds. Fixed seeds must reproduce the same target, number order and solution text, so a change
 * in how random draws are consumed or in the search order shows up here. The broader loops check
 * levels by rule instead: target within the difficulty's range, six distinct pool numbers, and a
 * target that the reachability search confirms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "puzzle/LevelGenerator.h"
#include "puzzle/ReachabilityChecker.h"
#include "puzzle/SolutionFinder.h"

using namespace Game::PuzzleGenerator;

namespace {

// An underscore ends a step in solution, and the step's result joins the end of the list for later
// steps. For seed 112: 25 + 2 = 27, 7 + 3 = 10, 100 / 50 = 2, 27 + 10 = 37, 2 + 37 = 39, the
// target.
struct KnownLevel {
    int seed;
    int difficulty;
    int pool;
    int target;
    std::vector<int> numbers;
    std::string solution;
};

const std::vector<KnownLevel> kKnownLevels = {
    {112, 1, 0, 39, {25, 2, 7, 100, 3, 50}, "25 + 2_7 + 3_100 / 50_27 + 10_2 + 37_"},
    {185, 1, 0, 50, {75, 4, 5, 2, 1, 25}, "75 + 4_5 - 2_1 + 25_79 - 3_76 - 26_"},
    {103, 1, 0, 63, {9, 4, 3, 7, 2, 5}, "9 + 4_3 + 7_10 - 5_13 x 5_65 - 2_"},
    {103, 1, 1, 63, {9, 10, 6, 8, 12, 20}, "9 + 10_8 - 6_12 x 2_20 + 19_24 + 39_"},
    {213, 4, 0, 201, {6, 25, 9, 50, 100, 2}, "6 + 25_100 - 9_50 - 31_2 x 91_19 + 182_"},
};

}  // namespace

TEST(LevelGenerator, KnownLevelsAndTheirSolutions) {
    for (const auto& known : kKnownLevels) {
        SCOPED_TRACE("seed " + std::to_string(known.seed) + " pool " + std::to_string(known.pool));
        const GeneratedLevel level = LevelGenerator::GenerateLevel(known.seed, known.difficulty, known.pool);
        EXPECT_EQ(level.target, known.target);
        EXPECT_EQ(level.numbers, known.numbers);
        EXPECT_EQ(SolutionFinder::FindBestSolution(level.target, level.numbers), known.solution);
        const SolutionResult best = SolutionFinder::FindBest(level.target, level.numbers);
        EXPECT_EQ(best.solution, known.solution);
        EXPECT_EQ(best.distance, 0);
    }
}

TEST(LevelGenerator, DifficultyOutsideOneToSixAndUnknownPoolsAreRejected) {
    for (int difficulty : {0, 7, -1}) {
        try {
            LevelGenerator::GenerateLevel(1, difficulty);
            // Reached only if the call returned; another exception type would leave the try block
            // and fail the test.
            ADD_FAILURE() << "difficulty " << difficulty << " accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Difficulty must be between 1 and 6");
        }
    }
    EXPECT_THROW(LevelGenerator::GenerateLevel(1, 1, 2), std::invalid_argument);
    EXPECT_THROW(LevelGenerator::GenerateLevel(1, 1, -1), std::invalid_argument);
}

TEST(LevelGenerator, TargetRangesAndPools) {
    const auto& ranges = LevelGenerator::TargetRanges();
    ASSERT_EQ(ranges.size(), 6u);
    EXPECT_EQ(ranges.at(1), std::make_pair(20, 100));
    EXPECT_EQ(ranges.at(6), std::make_pair(401, 500));
    // Comparing addresses requires repeated calls to return one shared table, not a fresh copy.
    EXPECT_EQ(&ranges, &LevelGenerator::TargetRanges());
    EXPECT_EQ(LevelGenerator::NumberPool(0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 25, 50, 75, 100}));
    EXPECT_EQ(LevelGenerator::NumberPool(1).size(), 23u);
}

TEST(LevelGenerator, LevelsAreDistinctPoolNumbersExcludingAReachableTargetInRange) {
    for (int pool : {0, 1}) {
        const std::vector<int> poolNumbers = LevelGenerator::NumberPool(pool);
        for (int difficulty = 1; difficulty <= 6; ++difficulty) {
            const auto [minimum, maximum] = LevelGenerator::TargetRanges().at(difficulty);
            for (int seed = 1; seed < 40; ++seed) {
                // Multiplying by 7919 spreads the seeds from 7919 to 308841. The loops cover 39
                // seeds for six difficulties and two pools, 468 levels.
                const GeneratedLevel level = LevelGenerator::GenerateLevel(seed * 7919, difficulty, pool);
                EXPECT_GE(level.target, minimum);
                EXPECT_LE(level.target, maximum);
                ASSERT_EQ(level.numbers.size(), 6u);
                // Sorting brings duplicates together, so adjacent_find reaching the end proves the
                // numbers distinct.
                std::vector<int> sorted = level.numbers;
                std::sort(sorted.begin(), sorted.end());
                EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
                for (int n : level.numbers) {
                    EXPECT_NE(n, level.target);
                    EXPECT_NE(std::find(poolNumbers.begin(), poolNumbers.end(), n), poolNumbers.end());
                }
                // The level is const, so the search works on a separate, modifiable list.
                std::vector<int> copy = level.numbers;
                EXPECT_TRUE(ReachabilityChecker::Dfs(copy, level.target));
            }
        }
    }
}

TEST(LevelGenerator, HighestDifficultyDrawsFromItsRange) {
    const GeneratedLevel level = LevelGenerator::GenerateLevel(5, 6);
    EXPECT_GE(level.target, 401);
    EXPECT_LE(level.target, 500);
}
