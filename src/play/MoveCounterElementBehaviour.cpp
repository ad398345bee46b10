/*
 * Shows the remaining moves as digits with a caption and keeps the digit group centred as the
 * number of digits changes.
 */
#include "play/MoveCounterElementBehaviour.h"

#include <algorithm>

#include "platform/ui/Graphic.h"
#include "play/MoveCounterBehaviour.h"
#include "play/MultiDigitCalenderElementBehaviour.h"

namespace Game::Behaviours {

void MoveCounterElementBehaviour::OnEnable() {
    MoveCounterBehaviour* counter = _moveCounter.Get();
    if (!counter) return;
    // The event reports only later changes, so the current count is shown by hand first.
    OnMoveCountChanged(counter->MoveCount());
    _live += counter->MoveCountChanged.Subscribe(this, &MoveCounterElementBehaviour::OnMoveCountChanged);
}

void MoveCounterElementBehaviour::OnDisable() {
    _live.Clear();
}

void MoveCounterElementBehaviour::OnMoveCountChanged(int count) {
    if (Platform::Text* caption = _caption.Get()) caption->SetText(count == 1 ? "MOVE" : "MOVES");
    MultiDigitCalenderElementBehaviour* display = _calenderElement.Get();
    if (!display) return;
    display->SwitchNumber(count);
    if (Platform::GameObject* group = _centeredGroup.Get()) {
        Platform::Vector2 at = group->transform().AnchoredPosition();
        // Each digit beyond the first shifts the group by half a pitch. With _oneDigitX 10 and
        // _digitPitch 40, two digits give 10 + 1 * 40 / 2 = 30; the max keeps zero digits at 10.
        at.x = _oneDigitX + static_cast<float>(std::max(display->DigitCount() - 1, 0)) * _digitPitch / 2.0f;
        group->transform().SetAnchoredPosition(at);
    }
}

}  // namespace Game::Behaviours
