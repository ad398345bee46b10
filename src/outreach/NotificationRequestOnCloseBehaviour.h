#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

// On a panel that leaves by a button (the first-run intro and its Play):
// once the panel has closed after that button was pressed, asks for the
// notification permission, so the prompt comes after the panel's way out
// has finished and not over it.
class NotificationRequestOnCloseBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Button> _button;
    // ----

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
    bool _pressed = false;
};

}  // namespace Game::Behaviours
