#include "rewards/PopupButtonBehaviour.h"

#include "platform/ui/Button.h"

namespace Game::Behaviours {

void PopupButtonBehaviour::OnEnable() {
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &PopupButtonBehaviour::OnClick);
}

void PopupButtonBehaviour::OnDisable() {
    _live.Clear();
}

void PopupButtonBehaviour::OnClick() {
    if (Platform::GameObject* hint = _hint.Get()) hint->SetActive(true);
    if (Platform::GameObject* close = _objectToClose.Get()) close->SetActive(false);
}

}  // namespace Game::Behaviours
