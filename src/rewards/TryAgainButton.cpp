/*
 * Hides the popup, then reloads the level; TryAgain stands apart from OnClick so that derived
 * buttons can ask a price first.
 */
#include "rewards/TryAgainButton.h"

#include "play/LevelSession.h"

namespace Game::Behaviours {

using Controllers::ILevelSession;

void TryAgainButton::TryAgain() {
    if (Platform::GameObject* popup = _failPopup.Get()) popup->SetActive(false);
    if (ILevelSession* session = ILevelSession::Current()) session->ReloadLevel();
}

void TryAgainButton::OnClick() {
    TryAgain();
}

}  // namespace Game::Behaviours
