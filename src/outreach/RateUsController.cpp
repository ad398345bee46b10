#include "outreach/RateUsController.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/device/IInAppReview.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace Game::Controllers {

namespace {

using Platform::IInAppReview;
using Platform::ReviewErrorCode;

// A review step's end, filled by the service whenever it comes.
using Outcome = std::shared_ptr<std::optional<ReviewErrorCode>>;

Outcome Begin(Platform::Component* service, void (IInAppReview::*step)(IInAppReview::Done)) {
    auto outcome = std::make_shared<std::optional<ReviewErrorCode>>();
    auto* review = dynamic_cast<IInAppReview*>(service);
    if (!review) {
        *outcome = ReviewErrorCode::ServiceUnavailable;
        return outcome;
    }
    (review->*step)([outcome](ReviewErrorCode code) {
        if (!outcome->has_value()) *outcome = code;
    });
    return outcome;
}

bool Failed(const Outcome& outcome, const char* step) {
    if (**outcome == ReviewErrorCode::NoError) return false;
    Platform::Log::Error(std::string(step) + " error: " + std::string(ReviewErrorCodeName(**outcome)));
    return true;
}

}  // namespace

void RateUsController::Awake() {
    _canShowRateUs = Platform::PlayerPrefs::GetInt(kCanShowRateUsKey, 1) == 1;
}

void RateUsController::ShowRateUs() {
    _canShowRateUs = false;
    Platform::PlayerPrefs::SetInt(kCanShowRateUsKey, 0);
    StartRoutine(ReviewRoutine());
}

Platform::Routine RateUsController::ReviewRoutine() {
    // The service is looked up for each step: it may have gone meanwhile.
    const Outcome requested = Begin(_review.Get(), &IInAppReview::RequestReviewFlow);
    // Plain pointers in the waits: the outcomes live in this frame.
    co_await Platform::WaitUntil{[ended = requested.get()] { return ended->has_value(); }};
    if (Failed(requested, "Review Request")) co_return;
    const Outcome launched = Begin(_review.Get(), &IInAppReview::LaunchReviewFlow);
    co_await Platform::WaitUntil{[ended = launched.get()] { return ended->has_value(); }};
    Failed(launched, "Review Launch");
}

}  // namespace Game::Controllers
