/*
 * Tallies booster uses by name from the events of the level and of two booster controls, connected
 * only between enable and disable.
 */
#include "play/BoosterTrackerBehaviour.h"

#include "config/BoosterType.h"
#include "play/BoosterUseSource.h"
#include "play/LevelEntity.h"

namespace Game::Behaviours {

void BoosterTrackerBehaviour::OnEnable() {
    if (LevelEntity* level = _level.Get())
        _live += level->Updated.Subscribe(this, &BoosterTrackerBehaviour::OnLevelUpdated);
    // The scene reference is a plain Component, so the cast looks for its BoosterUseSource side;
    // an absent or unrelated component gives null and is skipped.
    if (auto* hint = dynamic_cast<BoosterUseSource*>(_hintButton.Get()))
        _live += hint->Consumed.Subscribe(this, &BoosterTrackerBehaviour::OnHintConsumed);
    if (auto* skip = dynamic_cast<BoosterUseSource*>(_skipButton.Get()))
        _live += skip->Consumed.Subscribe(this, &BoosterTrackerBehaviour::OnSkipConsumed);
}

void BoosterTrackerBehaviour::OnDisable() {
    _live.Clear();
}

void BoosterTrackerBehaviour::AddBooster(const std::string& booster) {
    // A name not yet in the map starts at 0, so its first use stores 1.
    ++_consumedBoosters[booster];
}

void BoosterTrackerBehaviour::OnLevelUpdated(bool reload) {
    if (reload)
        AddBooster(ToString(BoosterType::Key));
    else
        _consumedBoosters.clear();
}

void BoosterTrackerBehaviour::OnHintConsumed() {
    AddBooster(ToString(BoosterType::Hint));
}

void BoosterTrackerBehaviour::OnSkipConsumed() {
    AddBooster(ToString(BoosterType::Skip));
}

}  // namespace Game::Behaviours
