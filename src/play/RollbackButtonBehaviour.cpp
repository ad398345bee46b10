/*
 * Keeps the undo button in step with the move history: while enabled it listens for moves,
 * rollbacks and level updates, and each of them reruns the same Refresh.
 */
#include "play/RollbackButtonBehaviour.h"

#include "platform/ui/CanvasGroup.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"

namespace Game::Behaviours {

void RollbackButtonBehaviour::OnEnable() {
    if (LevelExtension_Input* input = _levelInput.Get()) {
        _live += input->OperationMade.Subscribe([this] { Refresh(); });
        _live += input->RolledBack.Subscribe([this] { Refresh(); });
    }
    if (LevelEntity* level = _level.Get()) _live += level->Updated.Subscribe([this](bool) { Refresh(); });
    // The subscriptions report later changes only, so the state at the time of enabling is read
    // here once.
    Refresh();
}

void RollbackButtonBehaviour::OnDisable() {
    _live.Clear();
}

void RollbackButtonBehaviour::Refresh() {
    const LevelExtension_Input* input = _levelInput.Get();
    const bool canUndo = input && !input->History().empty();
    SetInteractable(canUndo, kNothingToUndo);
    if (Platform::CanvasGroup* look = _look.Get()) look->SetAlpha(canUndo ? 1.0f : _restingAlpha);
}

void RollbackButtonBehaviour::Tap() {
    if (!Interactable()) return;
    // Raised before the rollback, so the move is still in the history at this point.
    Selected.Raise(this);
    if (LevelExtension_Input* input = _levelInput.Get()) input->Rollback();
}

}  // namespace Game::Behaviours
