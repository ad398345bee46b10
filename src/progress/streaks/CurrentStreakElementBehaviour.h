#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

class LevelEntity;

// The in-level streak badge: shown from a streak of 3 on.
class CurrentStreakElementBehaviour : public Platform::Component {
public:
    static constexpr int kShownFrom = 3;

    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<Platform::GameObject> _container;
    Platform::Ref<Platform::Text> _streakCountText;
    // ----

    void UpdateElementState();
    void OnLevelUpdated(bool reload);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
