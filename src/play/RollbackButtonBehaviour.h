#pragma once

#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"
#include "play/ButtonElement.h"

namespace Platform {
class CanvasGroup;
}

namespace Game::Behaviours {

class LevelEntity;
class LevelExtension_Input;

// The undo button: a tap raises Selected (for its haptic), then undoes the
// latest move. With no move to undo it rests, dimmed and untouchable.
class RollbackButtonBehaviour : public ButtonElement {
public:
    static constexpr const char* kNothingToUndo = "NothingToUndo";

    // ---- set in the scene ----
    Platform::Ref<LevelExtension_Input> _levelInput;
    Platform::Ref<LevelEntity> _level;           // its placements empty the history; may be absent
    Platform::Ref<Platform::CanvasGroup> _look;  // faded while resting; may be absent
    float _restingAlpha = 0.4f;
    // ----

    void Tap() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
