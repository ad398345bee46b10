/*
 * Connects the continue button while enabled and, on a tap, reports a win to the session with the
 * number last given to Set, or 0 if Set was never called.
 */
#include "rewards/NextPuzzleButton.h"

#include "platform/ui/Button.h"
#include "play/LevelSession.h"

namespace Game::Behaviours {

void NextPuzzleButton::OnEnable() {
    if (Platform::Button* button = _nextPuzzleButton.Get())
        _live += button->onClick.Subscribe(this, &NextPuzzleButton::OnNextPuzzle);
}

void NextPuzzleButton::OnDisable() {
    _live.Clear();
}

void NextPuzzleButton::OnNextPuzzle() {
    if (auto* session = Controllers::ILevelSession::Current()) session->Pass(true, _number);
    if (Platform::GameObject* popup = _popup.Get()) popup->SetActive(false);
}

}  // namespace Game::Behaviours
