#pragma once

#include <functional>

#include "platform/ads/TestAd.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Platform::Ads {

// A full-screen ad of the test network, drawn by the game over everything
// while its object is active. The close button shows after a delay; a
// rewarded ad counts down instead, may be closed at any time, and earns its
// reward only once the count reaches zero. Time is real time: the game's own
// time stands still under an ad.
class TestAdOverlay : public Component {
public:
    // ---- set in the scene ----
    Ref<Button> _closeButton;     // "AdCloseButton"
    Ref<Text> _countdownText;     // the wait to the close button, or to the reward
    Ref<Text> _detailText;        // what is shown, by whom
    float _closeDelay = 5.0f;     // seconds; rewarded ads may close at once
    float _rewardSeconds = 0.0f;  // above 0: a rewarded ad of this length
    // ----

    // Shows `ad`; onRewarded runs when a rewarded ad's count ends, onClosed
    // once it goes, however it goes. A showing already on is closed first.
    void Present(const TestAd& ad, std::function<void()> onRewarded, std::function<void()> onClosed);
    // The close button's action.
    void Close();
    // Forgets the callbacks (their network is going away).
    void Abandon();

    bool IsPresenting() const { return _presenting; }
    bool CanClose() const;
    bool RewardEarned() const { return _rewardEarned; }
    const TestAd& Ad() const { return _ad; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool IsRewarded() const { return _rewardSeconds > 0.0f; }
    void Refresh();

    TestAd _ad;
    std::function<void()> _onRewarded;
    std::function<void()> _onClosed;
    bool _presenting = false;
    bool _rewardEarned = false;
    double _elapsed = 0.0;
    ConnectionSet _live;
};

}  // namespace Platform::Ads
