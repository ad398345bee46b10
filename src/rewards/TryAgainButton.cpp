#include "rewards/TryAgainButton.h"

#include "platform/ui/Button.h"
#include "play/LevelController.h"

namespace Game::Behaviours {

using Controllers::LevelController;

void TryAgainButton::OnEnable() {
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &TryAgainButton::OnClick);
}

void TryAgainButton::OnDisable() {
    _live.Clear();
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
