#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {
class ActivationAnimationBehaviour;
}

namespace Game::Controllers {

// The how-to-play screen: Show opens it, its close button closes it (through
// the card's animation when it has one).
class InstructionsController : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Button> CloseButton;
    Platform::Ref<Platform::GameObject> ParentCanvas;                    // the screen
    Platform::Ref<Behaviours::ActivationAnimationBehaviour> _animation;  // may be absent
    // ----

    void Show();
    void Close();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Controllers
