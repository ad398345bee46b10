#pragma once

#include <memory>
#include <vector>

#include "config/GameMode.h"
#include "levels/LevelData.h"
#include "levels/LevelGenerator_Random.h"
#include "platform/math/Vector2.h"

namespace Game::Behaviours {

// Builds the record of a level of one mode from its chapter, its level within
// the chapter and the mode's seed.
class LevelBuilderBase {
public:
    virtual ~LevelBuilderBase() = default;

    // --- set in the scene ---
    std::shared_ptr<LevelGenerator_Random> _randomLevelGenerator = std::make_shared<LevelGenerator_Random>();
    // ---

    // chapter 1 and up, level 1..6. With the self-check on, the record's
    // solution is replayed on the board rules before it is handed out.
    virtual std::shared_ptr<LevelData> Build(int chapter, int level, int seed) = 0;

    // The self-check: on in debug builds and wherever NUMORA_CHECK_LEVELS=1 is
    // set (the test suite sets it); a level that fails it is an error.
    static bool SelfCheck();
    static void SetSelfCheck(bool on);

    // Difficulty 1..6 of a level within its chapter, following the configured
    // cap of mode; logs "Difficulty: {0}, MaxDifficulty: {1}, Source: {2}".
    int GetDifficulty(int levelNo, GameMode mode) const;
    // The curve alone: floor(min(cap, 6) / 6 x levelNo) in single precision, at least 1.
    static int DifficultyCurve(int levelNo, int cap);

    // Design-time: every level of chapters 1..until.x, levels 1..until.y of each, in order.
    std::vector<std::shared_ptr<LevelData>> Editor_GenarateLevelSetUntil(int seed,
                                                                         Platform::Vector2Int until);

protected:
    LevelGenerator_Random& RandomGenerator() const;
    static std::shared_ptr<LevelData> Checked(std::shared_ptr<LevelData> data, int chapter, int level);
};

}  // namespace Game::Behaviours
