#pragma once

#include <memory>

#include "levels/LevelBuilderDictionary.h"
#include "levels/LevelData.h"
#include "levels/LevelGenerator_Predefined.h"
#include "levels/PassOffsets.h"

namespace Game::Behaviours {

// The level data a scene file would hold: the tutorial's first level, the
// star thresholds and the builders of the three modes, ready for assembly.
class LevelSceneDefaults {
public:
    // Target 23 from 6, 2, 9, 4, 3, 5 by "9 + 6_15 - 5_10 x 4_40 / 2_20 + 3_":
    // one operator after another, each step starting from the number the last
    // one made, small mental arithmetic, and no step result that equals the
    // target or a number still on the board, so the guided taps are never
    // ambiguous and the level cannot end before the last move.
    static std::shared_ptr<LevelData> FirstClassicLevel();

    // A generator holding one FirstClassicLevel record, returned on every load.
    static std::shared_ptr<LevelGenerator_Predefined> TutorialLevelGenerator();

    // 0, 3, 6, 10: four stars only for the target itself (every level has an
    // exact solution), then bands that stay tight for the smallest targets
    // (20 and up): a submitted number is at most 9 away, less than half of
    // any target.
    static std::shared_ptr<Models::PassOffsets> StarThresholds();

    // Classic -> LevelBuilder_Normal (with the tutorial generator),
    // Moves -> LevelBuilder_MoveRestricted, Countdown -> LevelBuilder_TimeRestricted,
    // with their construction budgets and times and one shared random generator.
    static LevelBuilderDictionary Builders();
};

}  // namespace Game::Behaviours
