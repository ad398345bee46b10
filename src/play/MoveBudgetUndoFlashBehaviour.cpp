/*
 * Pulses the budget display's scale when the input reports a rollback while the move counter is
 * active. Each pulse starts from scale 1, and disabling ends it there too.
 */
#include "play/MoveBudgetUndoFlashBehaviour.h"

#include "platform/engine/GameObject.h"
#include "play/LevelExtension_Input.h"
#include "play/MoveCounterBehaviour.h"
#include "presentation/animations/TransformTweens.h"

namespace Game::Behaviours {

using Game::Presentation::TransformTweens;

void MoveBudgetUndoFlashBehaviour::OnEnable() {
    if (LevelExtension_Input* input = _levelInput.Get())
        _live += input->RolledBack.Subscribe(this, &MoveBudgetUndoFlashBehaviour::OnRolledBack);
}

void MoveBudgetUndoFlashBehaviour::OnDisable() {
    _live.Clear();
    Platform::Tween running = _tween;
    _tween = {};
    running.Kill(false);
    gameObject().transform().SetLocalScale({1.0f, 1.0f});
}

void MoveBudgetUndoFlashBehaviour::OnRolledBack() {
    // Only while a budget is counting (it is the Moves mode's own display).
    const MoveCounterBehaviour* counter = _moveCounter.Get();
    if (!counter || !counter->IsActiveAndEnabled()) return;
    // The yoyo returns to the scale it started from: a second undo caught at 1.1 would otherwise
    // leave the display at 1.1. With the defaults a pulse runs 1 to 1.18 and back.
    _tween.Kill(false);
    gameObject().transform().SetLocalScale({1.0f, 1.0f});
    _tween = TransformTweens::Scale(gameObject(), _peakScale, _duration)
                 .SetLoops(2, Platform::LoopType::Yoyo)
                 .SetUpdate(true);
}

}  // namespace Game::Behaviours
