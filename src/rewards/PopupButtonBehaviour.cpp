#include "rewards/PopupButtonBehaviour.h"

#include "platform/ui/Button.h"

namespace Game::Behaviours {

void PopupButtonBehaviour::OnEnable() {
    if (Platform::Button* button = _button.Get()) {
        button->onClick.Subscribe(this, &PopupButtonBehaviour::Clicked);
        _bound = true;
    }
}

void PopupButtonBehaviour::OnDisable() {
    if (!_bound) return;
    _bound = false;
    if (Platform::Button* button = _button.Get())
        button->onClick.Unsubscribe(this, &PopupButtonBehaviour::Clicked);
}

void PopupButtonBehaviour::OnClick() {
    if (Platform::GameObject* hint = _hint.Get()) hint->SetActive(true);
    if (Platform::GameObject* close = _objectToClose.Get()) close->SetActive(false);
}

}  // namespace Game::Behaviours
