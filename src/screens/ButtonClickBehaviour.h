#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

// Base of a component that gives its button one action: OnClick answers
// every click while the component is active, and none while it is not. The
// derived components' scene fields come on top of _button.
class ButtonClickBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Button> _button;
    // ----

    virtual void OnClick() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
