#pragma once

#include "levels/LevelBuilderBase.h"
#include "levels/LevelGenerator_Predefined.h"

namespace Game::Behaviours {

// Classic levels: the fixed tutorial level first, generated ones after it.
class LevelBuilder_Normal : public LevelBuilderBase {
public:
    // --- set in the scene ---
    std::shared_ptr<LevelGenerator_Predefined> _tutorialLevelGenerator;
    // ---

    std::shared_ptr<LevelData> Build(int chapter, int level, int seed) override;
};

}  // namespace Game::Behaviours
