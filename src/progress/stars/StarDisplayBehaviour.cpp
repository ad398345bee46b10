/*
 * Lights the popup's stars by the distance between a number and the level's target, or by
 * kNoDistance without level data.
 */
#include "progress/stars/StarDisplayBehaviour.h"

#include "play/LevelEntity.h"

namespace Game::Behaviours {

void StarDisplayBehaviour::Set(int number) {
    const LevelEntity* level = _level.Get();
    if (level == nullptr || !level->Data()) {
        UpdateStars(kNoDistance);
        return;
    }
    UpdateStars(Distance(level->Data()->TargetNumber, number));
}

}  // namespace Game::Behaviours
