/*
 * Turns the level's target number into caption text, or an empty string without a level or its
 * data.
 */
#include "play/TargetDigitElementBehaviour.h"

#include "play/LevelEntity.h"

namespace Game::Behaviours {

std::string TargetDigitElementBehaviour::Caption() const {
    const LevelEntity* level = _level.Get();
    return level && level->Data() ? std::to_string(level->Data()->TargetNumber) : std::string();
}

}  // namespace Game::Behaviours
