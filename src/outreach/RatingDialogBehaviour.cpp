/*
 * Serves a review flow in two steps: a request made while online sets _flowReady, and a launch
 * spends it, keeps the caller's callback in _launched and activates the dialog. An answer or a
 * deactivation then ends the flow through EndFlow, which reports NoError either way, so the caller
 * never learns the rating.
 */
#include "outreach/RatingDialogBehaviour.h"

#include <string>
#include <utility>

#include "framework/extensions/ComponentExtensions.h"
#include "outreach/ClosePopup.h"
#include "outreach/InternetConnectionController.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"

namespace Game::Behaviours {

using Platform::ReviewErrorCode;

void RatingThanksBehaviour::Show(int stars) {
    for (std::size_t i = 0; i < _litStars.size(); ++i)
        if (Platform::GameObject* star = _litStars[i].Get()) star->SetActive(static_cast<int>(i) < stars);
    gameObject().SetActive(true);
    // Drops the timer of an earlier showing, which would otherwise hide this one too soon.
    if (_hide.IsValid()) StopRoutine(_hide);
    _hide = Essentials::Extensions::ComponentExtensions::DoAfterTime(
        this, _seconds, [this] { gameObject().SetActive(false); });
}

void RatingDialogBehaviour::RequestReviewFlow(Done done) {
    const bool online = Essentials::Controllers::InternetConnectionController::HasConnection();
    _flowReady = online;
    if (done) done(online ? ReviewErrorCode::NoError : ReviewErrorCode::NetworkError);
}

void RatingDialogBehaviour::LaunchReviewFlow(Done done) {
    if (!_flowReady || _launched) {
        if (done) done(ReviewErrorCode::InvalidRequest);
        return;
    }
    _flowReady = false;
    _launched = std::move(done);
    // A non-empty _launched also marks a flow as open, so a caller without a callback gets a
    // no-op; left empty, a second launch could pass the check above.
    if (!_launched) _launched = [](ReviewErrorCode) {};
    gameObject().SetActive(true);
}

void RatingDialogBehaviour::OnEnable() {
    for (std::size_t i = 0; i < _starButtons.size(); ++i)
        if (Platform::Button* star = _starButtons[i].Get())
            _live += star->onClick.Subscribe([this, stars = static_cast<int>(i) + 1] { Answer(stars); });
    if (Platform::Button* notNow = _notNowButton.Get())
        _live += notNow->onClick.Subscribe([this] { Answer(0); });
}

// Closed without an answer (the scene going): the flow has ended all the same.
void RatingDialogBehaviour::OnDisable() {
    _live.Clear();
    EndFlow();
}

void RatingDialogBehaviour::Answer(int stars) {
    _live.Clear();
    Platform::Log::Info(stars > 0 ? "Review: " + std::to_string(stars) + " of 5 stars" : "Review: not now");
    EndFlow();
    if (RatingThanksBehaviour* thanks = _thanks.Get(); thanks && stars > 0) thanks->Show(stars);
    ClosePopup(gameObject(), _animation.Get());
}

void RatingDialogBehaviour::EndFlow() {
    // Emptied before the call, so the callback runs once even though OnDisable comes here again
    // after Answer.
    if (Done done = std::exchange(_launched, nullptr)) done(ReviewErrorCode::NoError);
}

}  // namespace Game::Behaviours
