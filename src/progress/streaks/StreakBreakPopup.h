#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

// The warning before leaving a level breaks the streak: the exit variant
// (leave the level) or the pass variant (take the current number).
class StreakBreakPopup : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _exitMessageText;
    Platform::Ref<Platform::GameObject> _passMessageText;
    Platform::Ref<Platform::GameObject> _exitButton;
    Platform::Ref<Platform::GameObject> _continueButton;
    // ----

    void Show(bool exit);
};

}  // namespace Game::Behaviours
