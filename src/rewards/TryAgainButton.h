#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "screens/ButtonClickBehaviour.h"

namespace Game::Behaviours {

// A retry: hides its popup and plays the same level again (a reload, so
// neither stars nor progress change). The plain one is free.
class TryAgainButton : public ButtonClickBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _failPopup;  // hidden on retry
    // ----

    void TryAgain();
    void OnClick() override;
};

}  // namespace Game::Behaviours
