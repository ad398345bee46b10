#include "rewards/NextPuzzleButton.h"

#include "platform/ui/Button.h"
#include "play/LevelController.h"

namespace Game::Behaviours {

void NextPuzzleButton::OnEnable() {
    if (Platform::Button* button = _nextPuzzleButton.Get()) {
        button->onClick.Subscribe(this, &NextPuzzleButton::OnNextPuzzle);
        _bound = true;
    }
}

void NextPuzzleButton::OnDisable() {
    if (!_bound) return;
    _bound = false;
    if (Platform::Button* button = _nextPuzzleButton.Get())
        button->onClick.Unsubscribe(this, &NextPuzzleButton::OnNextPuzzle);
}

void NextPuzzleButton::OnNextPuzzle() {
    if (auto* controller = Controllers::LevelController::Instance()) controller->Pass(true, _number);
    if (Platform::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

}  // namespace Game::Behaviours
