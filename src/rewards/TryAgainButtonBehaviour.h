#pragma once

#include "screens/ButtonClickBehaviour.h"

namespace Game::Behaviours {

// Keeps a retry look's button pressable without an action of its own (the
// retry itself is another component on the same button).
class TryAgainButtonBehaviour : public ButtonClickBehaviour {
public:
    void OnClick() override {}
};

}  // namespace Game::Behaviours
