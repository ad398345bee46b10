#include "play/MovesButtonBehaviour.h"

#include "platform/ui/Button.h"

namespace Game::Behaviours {

void MovesButtonBehaviour::OnEnable() {
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &MovesButtonBehaviour::OnClick);
}

void MovesButtonBehaviour::OnDisable() {
    _live.Clear();
}

void MovesButtonBehaviour::OnClick() {
    if (Platform::GameObject* panel = _movesElement.Get()) panel->SetActive(true);
}

}  // namespace Game::Behaviours
