/*
 * Redraws the inherited star total whenever the level entity raises Updated, taking the mode from
 * the level's data. Its subscription sits in the base's _live set, which the base clears on
 * disable.
 */
#include "progress/stars/LevelStarElement.h"

#include "play/LevelEntity.h"

namespace Game::Behaviours {

void LevelStarElement::OnEnable() {
    if (LevelEntity* level = _level.Get())
        _live += level->Updated.Subscribe(this, &LevelStarElement::OnLevelUpdated);
    StarTotalBehaviour::OnEnable();
}

std::optional<GameMode> LevelStarElement::ShownMode() const {
    const LevelEntity* level = _level.Get();
    if (level == nullptr || !level->Data()) return std::nullopt;
    return level->Data()->Mode;
}

void LevelStarElement::OnLevelUpdated(bool) {
    Refresh();
}

}  // namespace Game::Behaviours
