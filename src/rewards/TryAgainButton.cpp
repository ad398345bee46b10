#include "rewards/TryAgainButton.h"

#include "platform/ui/Button.h"
#include "play/LevelController.h"

namespace Game::Behaviours {

using Controllers::LevelController;

void TryAgainButton::OnEnable() {
    if (Platform::Button* button = _button.Get()) {
        button->onClick.Subscribe(this, &TryAgainButton::Clicked);
        _bound = true;
    }
}

void TryAgainButton::OnDisable() {
    if (!_bound) return;
    _bound = false;
    if (Platform::Button* button = _button.Get()) button->onClick.Unsubscribe(this, &TryAgainButton::Clicked);
}

void TryAgainButton::TryAgain() {
    if (Platform::GameObject* popup = _failPopup.Get()) popup->SetActive(false);
    if (LevelController* controller = LevelController::Instance())
        controller->LoadLevel(controller->ChapterNo(), controller->LevelNo(), controller->Mode(), true);
}

void TryAgainButton::OnClick() {
    TryAgain();
}

}  // namespace Game::Behaviours
