/*
 * Connects the button's click to the empty OnClick on enable and drops the connection again on
 * disable.
 */
#include "rewards/TryAgainButtonBehaviour.h"

#include "platform/ui/Button.h"

namespace Game::Behaviours {

void TryAgainButtonBehaviour::OnEnable() {
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &TryAgainButtonBehaviour::OnClick);
}

void TryAgainButtonBehaviour::OnDisable() {
    _live.Clear();
}

}  // namespace Game::Behaviours
