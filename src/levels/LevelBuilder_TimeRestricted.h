#pragma once

#include <vector>

#include "levels/LevelBuilderBase.h"

namespace Game::Behaviours {

// Countdown levels: generated, with a time limit per level of the chapter.
class LevelBuilder_TimeRestricted : public LevelBuilderBase {
public:
    // --- set in the scene ---
    std::vector<int> _levelTimes = {30, 30, 30, 40, 40, 40};  // whole seconds, one per level of a chapter
    // ---

    // A Models::LevelData_Time. Throws std::out_of_range for a level without a time.
    std::shared_ptr<LevelData> Build(int chapter, int level, int seed) override;
};

}  // namespace Game::Behaviours
