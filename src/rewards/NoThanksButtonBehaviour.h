#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "screens/ButtonClickBehaviour.h"

namespace Game::Behaviours {

class LevelExtension_Input;

// Gives up a failed level: it counts as passed with 0 stars and the next
// level follows.
class NoThanksButtonBehaviour : public ButtonClickBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelExtension_Input> _levelInput;
    Platform::Ref<Platform::GameObject> _failPopup;
    // ----

    void OnClick() override;
};

}  // namespace Game::Behaviours
