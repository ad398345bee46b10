#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

class LevelExtension_Input;

// Gives up a failed level: it counts as passed with 0 stars and the next
// level follows.
class NoThanksButtonBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelExtension_Input> _levelInput;
    Platform::Ref<Platform::GameObject> _failPopup;
    Platform::Ref<Platform::Button> _button;
    // ----

    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
