#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

class LevelEntity;
class ToastBehaviour;

// Share on a level-complete card: the result of the level on the board
// (stars, moves, distance) and its link go to the platform's share service;
// a copy says "Copied".
class ShareResultButton : public Platform::Component {
public:
    static constexpr float kToastSeconds = 1.5f;

    // ---- set in the scene ----
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<ToastBehaviour> _toast;  // may be absent
    // ----

    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
