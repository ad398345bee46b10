#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

// Keeps a retry look's button pressable without an action of its own (the
// retry itself is another component on the same button).
class TryAgainButtonBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Button> _button;
    // ----

    void OnClick() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
