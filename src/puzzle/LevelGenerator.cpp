/*
 * Builds a number puzzle from a seed: a target within the difficulty's range and six pool numbers
 * that can reach it. One seeded generator supplies the target first and the shuffles after, so
 * that order, like the order of the pool, decides which level a seed gives.
 */
#include "puzzle/LevelGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "framework/extensions/ListExtensions.h"
#include "puzzle/ReachabilityChecker.h"
#include "puzzle/SeededRandom.h"

namespace Game::PuzzleGenerator {

namespace {
constexpr int kNumbersPerLevel = 6;
}

const std::map<int, std::pair<int, int>>& LevelGenerator::TargetRanges() {
    static const std::map<int, std::pair<int, int>> ranges = {
        {1, {20, 100}}, {2, {101, 150}}, {3, {151, 200}}, {4, {201, 300}}, {5, {301, 400}}, {6, {401, 500}},
    };
    return ranges;
}

std::vector<int> LevelGenerator::NumberPool(int generationArray) {
    switch (generationArray) {
        case 0:
            return {1, 2, 3, 4, 5, 6, 7, 8, 9, 25, 50, 75, 100};
        case 1:
            return {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 20, 21, 22, 24, 25, 35, 36, 42, 50, 75};
        default:
            throw std::invalid_argument("GenerationArray must be 0 or 1");
    }
}

GeneratedLevel LevelGenerator::GenerateLevel(int seed, int difficulty, int generationArray) {
    if (difficulty < 1 || difficulty > 6) throw std::invalid_argument("Difficulty must be between 1 and 6");
    std::vector<int> pool = NumberPool(generationArray);
    SeededRandom rand(seed);
    const auto& [minimum, maximum] = TargetRanges().at(difficulty);
    // The range includes its maximum, hence the + 1: difficulty 1 calls Next(20, 101) so that 100
    // can come up.
    const int target = rand.Next(minimum, maximum + 1);
    // Each attempt shuffles the previous attempt's order; the loop ends because
    // every target of every range has accepting draws in both pools.
    while (true) {
        Essentials::Extensions::ListExtensions::Shuffle(pool, rand);
        // Pool entries are distinct, so the six numbers never repeat.
        std::vector<int> candidate(pool.begin(), pool.begin() + kNumbersPerLevel);
        // A target of 75 with a 75 among the numbers would need no calculation, so such a draw is
        // skipped.
        if (std::find(candidate.begin(), candidate.end(), target) != candidate.end()) continue;
        if (ReachabilityChecker::IsReachable(target, candidate)) return {target, std::move(candidate)};
    }
}

}  // namespace Game::PuzzleGenerator
