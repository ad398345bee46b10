#pragma once

#include <vector>

#include "levels/LevelBuilderBase.h"

namespace Game::Behaviours {

// Moves levels: generated, with a move budget per level of the chapter.
class LevelBuilder_MoveRestricted : public LevelBuilderBase {
public:
    // --- set in the scene ---
    std::vector<int> _moveRestrictions = {7, 8, 9, 10, 11, 12};  // one per level of a chapter
    // ---

    // A Models::LevelData_Move. Throws std::out_of_range for a level without a budget.
    std::shared_ptr<LevelData> Build(int chapter, int level, int seed) override;
};

}  // namespace Game::Behaviours
