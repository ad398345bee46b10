#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "screens/ButtonClickBehaviour.h"

namespace Game::Behaviours {

// Opens one object and, when set, closes another.
class PopupButtonBehaviour : public ButtonClickBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _hint;           // opened; may be absent
    Platform::Ref<Platform::GameObject> _objectToClose;  // may be absent
    // ----

    void OnClick() override;
};

}  // namespace Game::Behaviours
