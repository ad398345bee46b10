/*
 * Runs one full-screen showing at a time. Present stores the ad and its callbacks and activates
 * the object, Update adds unscaled frame time, and Refresh turns the elapsed time into the reward,
 * the close button and the countdown text. The button, a new Present and the object being disabled
 * all end a showing through Close, where _presenting makes sure the work is done once.
 */
#include "platform/ads/TestAdOverlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace Platform::Ads {

namespace {

std::string Seconds(double seconds) {
    // Rounds up, so 4.2 reads "5 s"; the tiny subtraction keeps a rounding error such as
    // 3.0000000001 from reading "4 s".
    return std::to_string(static_cast<int>(std::ceil(seconds - 1e-9))) + " s";
}

}  // namespace

void TestAdOverlay::Present(const TestAd& ad, std::function<void()> onRewarded,
                            std::function<void()> onClosed) {
    if (_presenting) Close();
    _ad = ad;
    _onRewarded = std::move(onRewarded);
    _onClosed = std::move(onClosed);
    _presenting = true;
    _rewardEarned = false;
    _elapsed = 0.0;
    if (Text* detail = _detailText.Get()) detail->SetText(_ad.Description());
    gameObject().SetActive(true);
    Refresh();
}

void TestAdOverlay::Close() {
    if (!_presenting) return;
    // Cleared before the object is deactivated, since that can lead through OnDisable back into
    // Close, which then returns at once. The callback is moved out and run last, so it may call
    // Present without its new state being wiped.
    _presenting = false;
    auto closed = std::move(_onClosed);
    _onClosed = nullptr;
    _onRewarded = nullptr;
    gameObject().SetActive(false);
    if (closed) closed();
}

void TestAdOverlay::Abandon() {
    _onRewarded = nullptr;
    _onClosed = nullptr;
}

bool TestAdOverlay::CanClose() const {
    return _presenting && (IsRewarded() || _elapsed >= _closeDelay);
}

void TestAdOverlay::OnEnable() {
    if (Button* close = _closeButton.Get()) _live += close->onClick.Subscribe(this, &TestAdOverlay::Close);
}

void TestAdOverlay::OnDisable() {
    _live.Clear();
    // Taken off the screen some other way (the scene going): it closed all the same.
    Close();
}

void TestAdOverlay::Update() {
    if (!_presenting) return;
    _elapsed += Time::unscaledDeltaTime();
    Refresh();
}

void TestAdOverlay::Refresh() {
    if (IsRewarded() && _presenting && !_rewardEarned && _elapsed >= _rewardSeconds) {
        _rewardEarned = true;
        // Called through a copy, because the callback may close the overlay and so clear
        // _onRewarded while it is still running.
        if (auto rewarded = _onRewarded) rewarded();
    }
    if (Button* close = _closeButton.Get()) close->gameObject().SetActive(CanClose());
    Text* countdown = _countdownText.Get();
    if (!countdown) return;
    if (IsRewarded())
        countdown->SetText(_rewardEarned ? "Reward earned"
                                         : "Reward in " + Seconds(_rewardSeconds - _elapsed));
    else
        countdown->SetText(CanClose() ? "" : "Close in " + Seconds(_closeDelay - _elapsed));
}

}  // namespace Platform::Ads
