/*
 * Asks whether the player likes the game when a certain level is completed, and passes a yes on to
 * the rating request. OnEnable listens for completions only if rating may be shown at that moment;
 * OnLevelCompleted opens the popup and binds its buttons. An answer is logged and raised through
 * Answered before the popup closes. Yes drops the listeners in both _live and _answers, no only
 * those in _answers.
 */
#include "outreach/DoYouLikePopupBehaviour.h"

#include "analytics/AnalyticsLogger.h"

#include "config/Config.h"
#include "outreach/ClosePopup.h"
#include "outreach/RateUsController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "play/LevelController.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "screens/PanelBehaviour.h"
#include "screens/PopupQueueController.h"

namespace Game::Behaviours {

using Controllers::RateUsController;

void DoYouLikePopupBehaviour::OnEnable() {
    const RateUsController* rateUs = RateUsController::Instance();
    Controllers::LevelController* controller = _levelController.Get();
    if (rateUs && rateUs->CanShowRateUs() && controller)
        _live += controller->Completed.Subscribe(this, &DoYouLikePopupBehaviour::OnLevelCompleted);
}

void DoYouLikePopupBehaviour::OnDisable() {
    _live.Clear();
    _answers.Clear();
}

void DoYouLikePopupBehaviour::OnLevelCompleted() {
    const Controllers::LevelController* controller = _levelController.Get();
    PanelBehaviour* popup = _popup.Get();
    if (!controller || !popup) return;
    // Only odd chapters ask: with RateUsLevel at 4, level 4 of chapters 1 and 3 does, level 4 of
    // chapter 2 does not.
    if (controller->ChapterNo() % 2 != 1 || controller->LevelNo() != Models::Config::RateUsLevel()) return;
    if (auto* queue = Controllers::PopupQueueController::Instance())
        queue->RegisterPopup(popup);
    else
        popup->gameObject().SetActive(true);
    // A popup left unanswered since an earlier completion still has its buttons bound; without
    // this, one tap would answer twice.
    _answers.Clear();
    if (Platform::Button* yes = _yesButton.Get())
        _answers += yes->onClick.Subscribe(this, &DoYouLikePopupBehaviour::OnYes);
    if (Platform::Button* no = _noButton.Get())
        _answers += no->onClick.Subscribe(this, &DoYouLikePopupBehaviour::OnNo);
}

void DoYouLikePopupBehaviour::OnYes() {
    // No later completion asks again until the next enable, which checks CanShowRateUs afresh.
    _live.Clear();
    if (RateUsController* rateUs = RateUsController::Instance()) rateUs->ShowRateUs();
    Korvanta::AnalyticsHelper::AnalyticsLogger::LogDoYouLikeResult(true);
    Answered.Raise(true);
    Hide();
}

// The question stays: it comes back at the next completion of the level.
void DoYouLikePopupBehaviour::OnNo() {
    Korvanta::AnalyticsHelper::AnalyticsLogger::LogDoYouLikeResult(false);
    Answered.Raise(false);
    Hide();
}

void DoYouLikePopupBehaviour::Hide() {
    _answers.Clear();
    if (PanelBehaviour* popup = _popup.Get()) ClosePopup(popup->gameObject(), _popupAnimation.Get());
}

}  // namespace Game::Behaviours
