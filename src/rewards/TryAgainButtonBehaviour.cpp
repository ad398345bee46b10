#include "rewards/TryAgainButtonBehaviour.h"

#include "platform/ui/Button.h"

namespace Game::Behaviours {

void TryAgainButtonBehaviour::OnEnable() {
    if (Platform::Button* button = _button.Get()) {
        button->onClick.Subscribe(this, &TryAgainButtonBehaviour::OnClick);
        _bound = true;
    }
}

void TryAgainButtonBehaviour::OnDisable() {
    if (!_bound) return;
    _bound = false;
    if (Platform::Button* button = _button.Get())
        button->onClick.Unsubscribe(this, &TryAgainButtonBehaviour::OnClick);
}

}  // namespace Game::Behaviours
