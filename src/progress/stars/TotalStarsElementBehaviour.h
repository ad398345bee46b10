#pragma once

#include "config/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// The star total of one mode, set in the scene.
class TotalStarsElementBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    GameMode _mode = GameMode::Classic;
    Platform::Ref<Platform::Text> _text;
    // ----

    void Refresh();
    void OnCountChanged(int total, int delta, GameMode mode);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
