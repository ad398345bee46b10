#pragma once

#include "platform/engine/Ref.h"
#include "play/ButtonElement.h"

namespace Game::Behaviours {

class LevelExtension_Input;

// The undo button: a tap raises Selected (for its haptic), then undoes the
// latest move.
class RollbackButtonBehaviour : public ButtonElement {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelExtension_Input> _levelInput;
    // ----

    void Tap() override;
};

}  // namespace Game::Behaviours
