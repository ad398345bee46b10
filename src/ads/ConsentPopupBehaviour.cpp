/*
 * Shows a yes-or-no question and holds the answer for whoever polls Answer. The buttons are
 * connected only while the popup is enabled.
 */
#include "ads/ConsentPopupBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace Game::Behaviours {

void ConsentPopupBehaviour::Ask() {
    _answer.reset();
    gameObject().SetActive(true);
}

void ConsentPopupBehaviour::OnEnable() {
    if (Platform::Button* accept = _acceptButton.Get())
        _live += accept->onClick.Subscribe([this] { Choose(true); });
    if (Platform::Button* decline = _declineButton.Get())
        _live += decline->onClick.Subscribe([this] { Choose(false); });
}

void ConsentPopupBehaviour::OnDisable() {
    _live.Clear();
}

void ConsentPopupBehaviour::Choose(bool accepted) {
    // The answer is kept in the component, so it can still be read once the popup is hidden.
    _answer = accepted;
    gameObject().SetActive(false);
}

}  // namespace Game::Behaviours
