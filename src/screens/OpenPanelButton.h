#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "screens/ButtonClickBehaviour.h"

namespace Game::Behaviours {

// A button that opens a panel: a tap activates the panel's object, which
// pops it in and puts it on the panel stack.
class OpenPanelButton : public ButtonClickBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _panel;
    // ----

    void OnClick() override;
};

}  // namespace Game::Behaviours
