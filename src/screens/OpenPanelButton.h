#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

// A button that opens a panel: a tap activates the panel's object, which
// pops it in and puts it on the panel stack.
class OpenPanelButton : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::GameObject> _panel;
    // ----

    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
