/*
 * Folds the mode's seed and the level's place into one seed, from which the puzzle generator draws
 * a target and numbers. The solution finder then works on exactly those, so the three parts of the
 * new record belong together.
 */
#include "levels/LevelGenerator_Random.h"

#include <cstdint>

#include "config/Config.h"
#include "platform/log/Log.h"
#include "puzzle/LevelGenerator.h"
#include "puzzle/SolutionFinder.h"

namespace Game::Behaviours {

int LevelGenerator_Random::LevelSeed(int seed, int chapterNo, int stageNo) {
    // Unsigned arithmetic wraps where signed overflow would be undefined. Seed 5, chapter 2, level
    // 3 gives 5 + 2 x 103 = 211.
    const uint32_t factor = static_cast<uint32_t>(stageNo) + 100u;
    return static_cast<int32_t>(static_cast<uint32_t>(seed) + static_cast<uint32_t>(chapterNo) * factor);
}

int LevelGenerator_Random::NumberPool() {
    const int pool = Models::Config::GenerationArray();
    // Checked here so that PuzzleGenerator only receives 0 or 1.
    if (pool == 0 || pool == 1) return pool;
    Platform::Log::Error("GenerationArray " + std::to_string(pool) + " is not a number pool; using pool 0");
    return 0;
}

std::shared_ptr<LevelData> LevelGenerator_Random::Generate(int difficulty, int chapterNo, int stageNo,
                                                           int seed) {
    const auto level = PuzzleGenerator::LevelGenerator::GenerateLevel(LevelSeed(seed, chapterNo, stageNo),
                                                                      difficulty, NumberPool());
    std::string solution = PuzzleGenerator::SolutionFinder::FindBestSolution(level.target, level.numbers);
    return std::make_shared<LevelData>(level.target, level.numbers, std::move(solution));
}

}  // namespace Game::Behaviours
