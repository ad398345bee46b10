/*
 * Generates a level, then copies it into a record that also carries a time limit. The limit is
 * looked up by the level within the chapter, so it repeats from chapter to chapter.
 */
#include "levels/LevelBuilder_TimeRestricted.h"

#include <stdexcept>
#include <string>

#include "levels/LevelData_Time.h"

namespace Game::Behaviours {

std::shared_ptr<LevelData> LevelBuilder_TimeRestricted::Build(int chapter, int level, int seed) {
    const int difficulty = GetDifficulty(level, GameMode::Classic);
    // Checked before generating: reading past the times would be undefined.
    if (level < 1 || static_cast<size_t>(level) > _levelTimes.size())
        throw std::out_of_range("No time limit for level " + std::to_string(level) + " (" +
                                std::to_string(_levelTimes.size()) + " levels have one)");
    auto data = Checked(RandomGenerator().Generate(difficulty, chapter, level, seed), chapter, level);
    auto record = std::make_shared<Models::LevelData_Time>(*data);
    // With the default times, level 4 reads index 3 and gets 40 seconds.
    record->Time = static_cast<float>(_levelTimes[static_cast<size_t>(level - 1)]);
    return record;
}

}  // namespace Game::Behaviours
