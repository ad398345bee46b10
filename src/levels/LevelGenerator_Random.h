#pragma once

#include "levels/LevelGeneratorBase.h"

namespace Game::Behaviours {

// Generates a level from the mode's seed and the level's place, with its best
// solution. The same arguments and configuration give the same level anywhere.
class LevelGenerator_Random : public LevelGeneratorBase {
public:
    std::shared_ptr<LevelData> Generate(int difficulty, int chapterNo, int stageNo, int seed) override;

    // seed + chapter x (level + 100), wrapping in 32 bits.
    static int LevelSeed(int seed, int chapterNo, int stageNo);
    // The configured number pool; a value that names no pool is logged and pool 0 is used.
    static int NumberPool();
};

}  // namespace Game::Behaviours
