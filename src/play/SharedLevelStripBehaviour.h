#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Game::Behaviours {

class LevelEntity;
class ToastBehaviour;

// While a shared level is on the board: the strip "Shared level · Moves 3-2"
// with its way back to the player's own level shows, and what a shared
// level does without (the boosters) hides. A refused level link is told by
// the toast over whatever level is on the board.
class SharedLevelStripBehaviour : public Platform::Component {
public:
    static constexpr float kRefusedSeconds = 4.0f;

    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<Platform::GameObject> _strip;
    Platform::Ref<Platform::Text> _label;
    Platform::Ref<Platform::Button> _backButton;
    std::vector<Platform::Ref<Platform::GameObject>> _hiddenWhileShared;
    Platform::Ref<ToastBehaviour> _toast;  // may be absent
    // ----

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelUpdated(bool reload);
    void OnBack();
    void OnRefused(std::string line);

    Platform::ConnectionSet _live;
    bool _shownShared = false;  // the hidden objects are touched only when this changes
};

}  // namespace Game::Behaviours
