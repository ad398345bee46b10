#pragma once

#include <memory>

#include "levels/LevelData.h"

namespace Game::Behaviours {

// Makes the record of one level.
class LevelGeneratorBase {
public:
    virtual ~LevelGeneratorBase() = default;
    virtual std::shared_ptr<LevelData> Generate(int difficulty, int chapterNo, int stageNo, int seed) = 0;
};

}  // namespace Game::Behaviours
