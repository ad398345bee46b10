#pragma once

#include "platform/engine/Ref.h"
#include "progress/stars/StarTotalBehaviour.h"

namespace Game::Behaviours {

class LevelEntity;

// The star total of the mode being played, refreshed at every level placed.
class LevelStarElement : public StarTotalBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    // ----

    void OnLevelUpdated(bool reload);

protected:
    std::optional<GameMode> ShownMode() const override;
    void OnEnable() override;
};

}  // namespace Game::Behaviours
