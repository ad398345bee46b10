#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace Game::Behaviours {

class LevelExtension_Input;
class MoveCounterBehaviour;

// An undo gives no move back in Moves mode. So the player sees that rule,
// the budget display gives a short shake of its head whenever an undo leaves
// the count where it was.
class MoveBudgetUndoFlashBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelExtension_Input> _levelInput;
    Platform::Ref<MoveCounterBehaviour> _moveCounter;
    float _peakScale = 1.18f;
    float _duration = 0.12f;  // out, and as long back
    // ----

    bool IsFlashing() const { return _tween.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRolledBack();

    Platform::ConnectionSet _live;
    Platform::Tween _tween;
};

}  // namespace Game::Behaviours
