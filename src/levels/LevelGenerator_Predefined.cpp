/*
 * Finds a stored record by its running number across chapters. Callers share the returned object,
 * so a change made through it is seen by the next lookup.
 */
#include "levels/LevelGenerator_Predefined.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "config/Config.h"

namespace Game::Behaviours {

std::shared_ptr<LevelData> LevelGenerator_Predefined::Generate(int, int chapterNo, int stageNo, int) {
    const int64_t index =
        int64_t{stageNo} + int64_t{Models::Config::ChapterLevelCount} * (int64_t{chapterNo} - 1) - 1;
    // The range is tested first because the null test indexes the list; an empty slot counts as a
    // missing level.
    if (index < 0 || index >= static_cast<int64_t>(_levels.size()) || !_levels[static_cast<size_t>(index)])
        throw std::out_of_range("No predefined level for chapter " + std::to_string(chapterNo) + ", level " +
                                std::to_string(stageNo));
    return _levels[static_cast<size_t>(index)];
}

}  // namespace Game::Behaviours
