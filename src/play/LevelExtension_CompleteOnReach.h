#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Game::Behaviours {

class BoardInputBlocker;

class DigitElement;
class LevelEntity;
class LevelExtension_Input;

// Completes the level as a success a short pause after the selected tile
// shows the target; the board stays blocked during the pause.
class LevelExtension_CompleteOnReach : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<LevelExtension_Input> _input;
    Platform::Ref<BoardInputBlocker> _inputBlocker;
    float _delay = 0.5f;  // unscaled seconds
    // ----

    void OnActiveDigitChanged(DigitElement* selected);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
