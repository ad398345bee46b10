#pragma once

#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

class LevelEntity;

// The boosters used on the level in play, by name ("Skip", "Hint", "Key"),
// for the level's completion report. A new level starts it empty; a reload
// of the same level (every retry) counts as one "Key" and keeps the rest.
// It counts only while active.
class BoosterTrackerBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<Platform::Component> _hintButton;  // a BoosterUseSource; may be absent
    Platform::Ref<Platform::Component> _skipButton;  // a BoosterUseSource; may be absent
    // ----

    const std::map<std::string, int>& ConsumedBoosters() const { return _consumedBoosters; }

    void AddBooster(const std::string& booster);
    void OnLevelUpdated(bool reload);
    void OnHintConsumed();
    void OnSkipConsumed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<std::string, int> _consumedBoosters;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
