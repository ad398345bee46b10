#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "screens/ButtonClickBehaviour.h"

namespace Game::Behaviours {

// Closes its popup (normally the no-connection popup) and opens the
// device's network settings.
class GoToSettingsButton : public ButtonClickBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _popup;
    // ----

    void OnClick() override;
};

}  // namespace Game::Behaviours
