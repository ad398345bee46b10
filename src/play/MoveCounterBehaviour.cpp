/*
 * Counts a Moves level's budget down and fails the level when the last move misses the target.
 * OperationMade spends a move; at zero the board is blocked and ActiveDigitChanged is awaited,
 * since only the resulting digit decides. The code therefore needs that event to follow
 * OperationMade.
 */
#include "play/MoveCounterBehaviour.h"

#include "framework/extensions/ComponentExtensions.h"
#include "levels/LevelData_Move.h"
#include "platform/log/Log.h"
#include "play/BoardInputBlocker.h"
#include "play/DigitElement.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"

namespace Game::Behaviours {

void MoveCounterBehaviour::OnEnable() {
    const LevelEntity* level = _level.Get();
    const auto* data = level ? dynamic_cast<const Models::LevelData_Move*>(level->Data().get()) : nullptr;
    // Any other kind of level data, or none, gives a budget of 0.
    _moveCount = _totalMoves = data ? data->MoveCount : 0;
    SetBlocker(false);
    MoveCountChanged.Raise(_moveCount);
    if (LevelExtension_Input* input = _levelInput.Get())
        _live += input->OperationMade.Subscribe(this, &MoveCounterBehaviour::OnOperationMade);
}

void MoveCounterBehaviour::OnDisable() {
    _live.Clear();
}

void MoveCounterBehaviour::OnOperationMade() {
    --_moveCount;
    MoveCountChanged.Raise(_moveCount);
    // Only reaching exactly zero ends the budget: 3 goes 2, 1, 0 on the third move, whereas a
    // budget of 0 goes to -1 and passes by.
    if (_moveCount != 0) return;
    SetBlocker(true);
    if (LevelExtension_Input* input = _levelInput.Get())
        _live += input->ActiveDigitChanged.Subscribe(this, &MoveCounterBehaviour::OnActiveDigitChanged);
}

void MoveCounterBehaviour::OnActiveDigitChanged(DigitElement* selected) {
    SetBlocker(false);
    LevelEntity* level = _level.Get();
    if (!level || !level->Data()) return;
    if (selected && selected->Number() == level->Data()->TargetNumber) return;  // the reach rule completes it
    Platform::Log::Debug("Game Over");
    // Remembered so that the delayed failure can tell whether the board has changed since.
    const int revision = level->Revision();
    Essentials::Extensions::ComponentExtensions::DoAfterTime(this, _delay, [this, revision] {
        // A level already ended (or replaced) meanwhile is not failed again.
        LevelEntity* board = _level.Get();
        if (board && board->Revision() == revision) board->Complete(false);
    });
}

void MoveCounterBehaviour::SetBlocker(bool shown) {
    if (BoardInputBlocker* blocker = _inputBlocker.Get()) blocker->Hold(shown, "MoveBudget");
}

}  // namespace Game::Behaviours
