#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

// Opens the panel that lists the player's moves of this level.
class MovesButtonBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _movesElement;  // the player's-moves panel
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
