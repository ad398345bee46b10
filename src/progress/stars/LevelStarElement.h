#pragma once

#include "config/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

class LevelEntity;

// The star total of the mode being played ("1.5K" from 1500 on).
class LevelStarElement : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<Platform::Text> _text;
    // ----

    void Refresh();
    void OnLevelUpdated(bool reload);
    void OnCountChanged(int total, int delta, GameMode mode);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
