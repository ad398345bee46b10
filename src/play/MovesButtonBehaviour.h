#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "screens/ButtonClickBehaviour.h"

namespace Game::Behaviours {

// Opens the panel that lists the player's moves of this level.
class MovesButtonBehaviour : public ButtonClickBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _movesElement;  // the player's-moves panel
    // ----

    void OnClick() override;
};

}  // namespace Game::Behaviours
