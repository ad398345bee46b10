#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

// Opens one object and, when set, closes another.
class PopupButtonBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _hint;  // opened; may be absent
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::GameObject> _objectToClose;  // may be absent
    // ----

    virtual void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
