#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "screens/ButtonClickBehaviour.h"

namespace Game::Behaviours {

// On a button whose action needs the network (a rewarded video, a store
// page): a click without a connection also opens the no-connection popup.
// The button's own action still runs.
class InternetRequiredButtonBehaviour : public ButtonClickBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _noConnectionPopup;
    // ----

    void OnClick() override;
};

}  // namespace Game::Behaviours
