#include "play/MoveCounterElementBehaviour.h"

#include "play/MoveCounterBehaviour.h"
#include "play/MultiDigitCalenderElementBehaviour.h"

namespace Game::Behaviours {

void MoveCounterElementBehaviour::OnEnable() {
    MoveCounterBehaviour* counter = _moveCounter.Get();
    if (!counter) return;
    OnMoveCountChanged(counter->MoveCount());
    _live += counter->MoveCountChanged.Subscribe(this, &MoveCounterElementBehaviour::OnMoveCountChanged);
}

void MoveCounterElementBehaviour::OnDisable() {
    _live.Clear();
}

void MoveCounterElementBehaviour::OnMoveCountChanged(int count) {
    if (MultiDigitCalenderElementBehaviour* display = _calenderElement.Get()) display->SwitchNumber(count);
}

}  // namespace Game::Behaviours
