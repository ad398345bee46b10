/*
 * Assembles the default level data in code: a fixed first level, the star thresholds and a builder
 * for each mode. Builders ties the parts together, and only the Classic builder receives the
 * tutorial generator.
 */
#include "levels/LevelSceneDefaults.h"

#include "levels/LevelBuilder_MoveRestricted.h"
#include "levels/LevelBuilder_Normal.h"
#include "levels/LevelBuilder_TimeRestricted.h"

namespace Game::Behaviours {

std::shared_ptr<LevelData> LevelSceneDefaults::FirstClassicLevel() {
    // Runs 9 + 6 = 15, 15 - 5 = 10, 10 x 4 = 40, 40 / 2 = 20, 20 + 3 = 23, using each digit once.
    // The closing "_" is required by SolutionReplay.
    return std::make_shared<LevelData>(23, std::vector<int>{6, 2, 9, 4, 3, 5},
                                       "9 + 6_15 - 5_10 x 4_40 / 2_20 + 3_");
}

std::shared_ptr<LevelGenerator_Predefined> LevelSceneDefaults::TutorialLevelGenerator() {
    auto generator = std::make_shared<LevelGenerator_Predefined>();
    // Lands at index 0, the place of chapter 1, level 1; other places raise std::out_of_range.
    generator->_levels.push_back(FirstClassicLevel());
    return generator;
}

std::shared_ptr<Models::PassOffsets> LevelSceneDefaults::StarThresholds() {
    // Must stay non-negative and ascending to satisfy PassOffsets::IsValid.
    return std::make_shared<Models::PassOffsets>(std::vector<int>{0, 3, 6, 10});
}

LevelBuilderDictionary LevelSceneDefaults::Builders() {
    // LevelGenerator_Random has no fields, so sharing one carries no state between modes.
    auto random = std::make_shared<LevelGenerator_Random>();
    auto normal = std::make_shared<LevelBuilder_Normal>();
    normal->_randomLevelGenerator = random;
    normal->_tutorialLevelGenerator = TutorialLevelGenerator();
    auto moves = std::make_shared<LevelBuilder_MoveRestricted>();
    moves->_randomLevelGenerator = random;
    auto countdown = std::make_shared<LevelBuilder_TimeRestricted>();
    countdown->_randomLevelGenerator = random;
    return {{GameMode::Classic, normal}, {GameMode::Moves, moves}, {GameMode::Countdown, countdown}};
}

}  // namespace Game::Behaviours
