#include "rewards/TryAgainButton.h"

#include "play/LevelController.h"

namespace Game::Behaviours {

using Controllers::LevelController;

void TryAgainButton::TryAgain() {
    if (Platform::GameObject* popup = _failPopup.Get()) popup->SetActive(false);
    if (LevelController* controller = LevelController::Instance())
        controller->LoadLevel(controller->ChapterNo(), controller->LevelNo(), controller->Mode(), true);
}

void TryAgainButton::OnClick() {
    TryAgain();
}

}  // namespace Game::Behaviours
