/*
 * Generates a level like the other builders, then copies it into a record that also carries a move
 * budget. The budget depends on the level within the chapter, not on the chapter.
 */
#include "levels/LevelBuilder_MoveRestricted.h"

#include <stdexcept>
#include <string>

#include "levels/LevelData_Move.h"

namespace Game::Behaviours {

std::shared_ptr<LevelData> LevelBuilder_MoveRestricted::Build(int chapter, int level, int seed) {
    const int difficulty = GetDifficulty(level, GameMode::Classic);
    // Checked before generating: reading past the budgets would be undefined.
    if (level < 1 || static_cast<size_t>(level) > _moveRestrictions.size())
        throw std::out_of_range("No move budget for level " + std::to_string(level) + " (" +
                                std::to_string(_moveRestrictions.size()) + " levels have one)");
    auto data = Checked(RandomGenerator().Generate(difficulty, chapter, level, seed), chapter, level);
    // The generated record has no budget field, so a new one is made from its target, digits and
    // solution.
    auto record = std::make_shared<Models::LevelData_Move>(*data);
    // Levels count from 1: with the default budgets, level 3 reads index 2 and gets 9.
    record->MoveCount = _moveRestrictions[static_cast<size_t>(level - 1)];
    return record;
}

}  // namespace Game::Behaviours
