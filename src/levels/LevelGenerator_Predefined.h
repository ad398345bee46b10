#pragma once

#include <vector>

#include "levels/LevelGeneratorBase.h"

namespace Game::Behaviours {

// Hands out fixed records by global level number (the tutorial's first level).
class LevelGenerator_Predefined : public LevelGeneratorBase {
public:
    // --- set in the scene ---
    std::vector<std::shared_ptr<LevelData>> _levels;  // global level number - 1
    // ---

    // The stored record itself, not a copy; difficulty and seed are ignored.
    // Throws std::out_of_range when no record is stored for that level.
    std::shared_ptr<LevelData> Generate(int difficulty, int chapterNo, int stageNo, int seed) override;
};

}  // namespace Game::Behaviours
