#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

// A retry: hides its popup and plays the same level again (a reload, so
// neither stars nor progress change). The plain one is free.
class TryAgainButton : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::GameObject> _failPopup;  // hidden on retry
    // ----

    void TryAgain();
    virtual void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
