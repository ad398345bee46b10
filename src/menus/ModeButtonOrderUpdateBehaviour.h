#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

class ModeButtonBehaviour;

// Puts the button of the mode that opens later last among its siblings
// (Moves on a tie).
class ModeButtonOrderUpdateBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<ModeButtonBehaviour> _countdownButton;
    Platform::Ref<ModeButtonBehaviour> _moveButton;
    // ----

    void UpdateOrders();

protected:
    // Once the remote configuration has decided, so remote unlock chapters count.
    void Awake() override;
};

}  // namespace Game::Behaviours
