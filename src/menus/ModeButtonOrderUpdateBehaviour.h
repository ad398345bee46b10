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
    // The remote configuration is not waited for yet: the order follows the
    // values in force when the menu is made.
    void Awake() override { UpdateOrders(); }
};

}  // namespace Game::Behaviours
