/*
 * Announces the end of a level, then hands the digit to one of two popups, chosen by the current
 * session.
 */
#include "rewards/GameOverPanelController.h"

#include "platform/engine/GameObject.h"
#include "play/LevelSession.h"
#include "progress/stars/ChapterEndController.h"
#include "rewards/LevelCompletePopup.h"

namespace Game::Controllers {

void GameOverPanelController::Show(int digit) {
    GameOver.Raise();
    const ILevelSession* session = ILevelSession::Current();
    // Without a session the level counts as an ordinary one and gets the result popup.
    if (session && session->IsLastLevelOfAStage()) {
        if (auto* chapterEnd = _chapterEndController.Get()) chapterEnd->Show(digit);
        return;
    }
    if (auto* popup = _resultPopup.Get()) popup->Show(digit);
}

void GameOverPanelController::Hide() {
    if (auto* popup = _resultPopup.Get()) popup->gameObject().SetActive(false);
}

}  // namespace Game::Controllers
