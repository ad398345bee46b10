/*
 * Numbers the level across all chapters and picks the generator by that number: the first comes
 * from the predefined tutorial records, the others from the random generator. Both results pass
 * the self-check.
 */
#include "levels/LevelBuilder_Normal.h"

#include <cstdint>
#include <stdexcept>

#include "config/Config.h"

namespace Game::Behaviours {

std::shared_ptr<LevelData> LevelBuilder_Normal::Build(int chapter, int level, int seed) {
    const int difficulty = GetDifficulty(level, GameMode::Classic);
    // Computed in 64 bits so that a large chapter cannot overflow the product.
    const int64_t globalLevel =
        int64_t{level} + int64_t{Models::Config::ChapterLevelCount} * (int64_t{chapter} - 1);
    if (globalLevel == 1) {
        if (!_tutorialLevelGenerator)
            throw std::logic_error("The Classic builder has no tutorial level generator");
        // The predefined generator ignores difficulty and seed, so the 1 has no effect.
        return Checked(_tutorialLevelGenerator->Generate(difficulty, chapter, level, 1), chapter, level);
    }
    return Checked(RandomGenerator().Generate(difficulty, chapter, level, seed), chapter, level);
}

}  // namespace Game::Behaviours
