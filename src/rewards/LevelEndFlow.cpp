/*
 * Decides which popups a finished level leads to. OnLevelCompleted weighs the streak first, then
 * either stops at the streak-over popup or goes on to OpenGameEndPopups, which picks a single
 * card: shared, failed, chapter end or level complete. GameEndPopupsRequested enters at that
 * second step directly, so it opens the card without another streak check and without a gift. The
 * result cards are registered with the popup queue before they are shown, and the gift after them.
 */
#include "rewards/LevelEndFlow.h"

#include "platform/engine/GameObject.h"
#include "play/LevelEntity.h"
#include "play/LevelSession.h"
#include "progress/stars/ChapterEndController.h"
#include "progress/streaks/StreakGiftPopup.h"
#include "progress/streaks/StreakOverPopup.h"
#include "progress/streaks/StreakRules.h"
#include "record/AppData.h"
#include "rewards/FailPopup.h"
#include "rewards/LevelCompletePopup.h"
#include "rewards/LevelResultBehaviour.h"
#include "rewards/SharedLevelEndPopup.h"
#include "screens/PopupQueueController.h"

namespace Game::Behaviours {

using Controllers::ILevelSession;
using Controllers::PopupQueueController;
using Essentials::Controllers::AppData;

void LevelEndFlow::OnEnable() {
    if (LevelEntity* level = _level.Get()) {
        _live += level->Completed.Subscribe(this, &LevelEndFlow::OnLevelCompleted);
        _live += level->GameEndPopupsRequested.Subscribe(this, &LevelEndFlow::OpenGameEndPopups);
    }
}

void LevelEndFlow::OnDisable() {
    _live.Clear();
}

void LevelEndFlow::OnLevelCompleted(bool success) {
    const LevelEntity* level = _level.Get();
    if (!level) return;
    const int number = success ? level->SelectedNumber() : 0;
    const ILevelSession* session = ILevelSession::Current();
    // The level's own mode wins over the session's, so the streak read below belongs to the mode
    // that was played.
    const GameMode mode = level->Data() ? level->Data()->Mode : ILevelSession::CurrentMode();
    const bool frontier = session && session->IsOnFrontier();
    // A failure counts as 0 stars without asking the session, and so does a success with no
    // session.
    const int stars = success && session ? session->GetStarCount(number) : 0;
    const int streak = AppData::Instance().GetCurrentStreak(mode);

    // Off the frontier the streak is left out: no streak-over popup and no gift, just the card.
    if (!frontier) {
        OpenGameEndPopups();
        return;
    }
    // Returning here holds back both the card and the gift; the card then waits for
    // GameEndPopupsRequested.
    if (StreakRules::EndsProtectedStreak(streak, stars)) {
        if (StreakOverPopup* popup = _streakOverPopup.Get()) {
            popup->gameObject().SetActive(true);
            return;
        }
        // Without the streak-over popup the player still needs a way on.
    }
    // The card must be registered before the gift, or the gift would no longer queue behind it.
    OpenGameEndPopups();
    // The gift depends on the streak this result leads to, not on the one read above.
    if (!success || !StreakRules::PaysGift(StreakRules::Coming(streak, stars))) return;
    StreakGiftPopup* gift = _streakGiftPopup.Get();
    PopupQueueController* queue = PopupQueueController::Instance();
    if (gift && queue) queue->RegisterPopup(gift->PopupBehaviuor());
}

void LevelEndFlow::OpenGameEndPopups() {
    const LevelEntity* level = _level.Get();
    if (!level) return;
    const ILevelSession* session = ILevelSession::Current();
    PopupQueueController* queue = PopupQueueController::Instance();
    SharedLevelEndPopup* shared = _sharedLevelEndPopup.Get();
    // Tested before success, so a failed shared level also gets the shared card. With no such
    // popup in the scene, the ordinary cards below serve.
    if (session && session->IsShared() && shared) {
        if (queue) queue->RegisterPopup(shared->PopupBehaviour());
        shared->Show(level->CurrentSuccessState(),
                     level->CurrentSuccessState() ? level->SelectedNumber() : 0);
        return;
    }
    // The fail popup is activated directly and is not registered with the queue.
    if (!level->CurrentSuccessState()) {
        if (FailPopup* popup = _failPopup.Get()) popup->gameObject().SetActive(true);
        return;
    }
    const int number = level->SelectedNumber();
    if (session && session->IsLastLevelOfAStage()) {
        if (ChapterEndController* chapterEnd = _chapterEndController.Get()) {
            if (queue) queue->RegisterPopup(chapterEnd->PopupBehaviour());
            // The level's own result is filled in before the chapter-end card that carries it is
            // shown.
            if (LevelResultBehaviour* result = _chapterEndResult.Get()) result->Show(number);
            chapterEnd->Show(number);
        }
        return;
    }
    if (LevelCompletePopup* popup = _levelCompletePopup.Get()) {
        if (queue) queue->RegisterPopup(popup->PopupBehaviour());
        popup->Show(number);
    }
}

}  // namespace Game::Behaviours
