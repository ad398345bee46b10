#pragma once

#include <string>
#include <vector>

#include "framework/adjustors/TweenAdjustor.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "play/AudioCue.h"
#include "rewards/daily/CoinFlightCredit.h"
#include "rewards/daily/DailyOfferPopupBehaviour.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Generics::Packages::MovingCurrencyParticle {
class MovingParticleAnimator;
}

namespace Game::Behaviours {

class GiftOptionElementBehaviour;
class RewardedClaimSource;
class StackedPanel;

// The daily gift: three closed boxes, one picked; it flies to the centre and
// opens on a random coin amount, which the player takes as it is or, after a
// rewarded video, multiplied. The day's gift counts as taken once the amount
// shows. Every delay and animation runs on real time.
class DailyGiftPopupBehaviour : public DailyOfferPopupBehaviour {
public:
    // ---- set in the scene ----
    std::vector<Platform::Ref<GiftOptionElementBehaviour>> _giftOptions;
    // Anchored positions in the boxes' parent: where the picked box opens, and where it rests after.
    Platform::Vector2 _centerPoint{0.0f, 0.0f};
    Platform::Vector2 _topPoint{0.0f, -200.0f};
    Platform::Ref<Platform::GameObject> _rewardContainer;
    Platform::Ref<Platform::Text> _amountText;
    Platform::Ref<Platform::Text> _dailyGiftText;
    Platform::Ref<Platform::Text> _messageText;
    Platform::Ref<RewardedClaimSource> _rewardedButton;  // none: no rewarded claim is offered
    Platform::Ref<Platform::Text> _rewardedButtonText;
    Platform::Vector2 _dailyGiftSecondaryPosition{0.0f, 0.0f};
    Platform::Vector2 _messageSecondaryPosition{0.0f, 0.0f};
    Platform::Ref<Platform::Button> _claimButton;
    Platform::Ref<Platform::GameObject> _claimButtonContainer;
    Platform::Ref<Platform::GameObject> _frame;
    Platform::Ref<Platform::GameObject> _maskFrame;
    AudioCue _giftOpenSound{nullptr, Platform::ClipId::GiftOpen};
    AudioCue _arriveSound{nullptr, Platform::ClipId::Coin};
    Platform::Ref<Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator> _coinParticle;
    float _toCenterDelay = 0.3f;
    float _toCenterDuration = 0.75f;
    float _toTopDuration = 1.0f;
    float _toTopDelay = 0.3f;
    float _toCenterScale = 1.5f;
    Platform::Ease _toCenterEase = Platform::Ease::OutCirc;
    float _rewardedRevealDelay = 0.5f;
    Platform::Vector2 _frameSmallSize{0.0f, 0.0f};  // zero: the rect keeps its size
    Platform::Vector2 _maskFrameSmallSize{0.0f, 0.0f};
    float _closeDelay = 1.8f;
    // The way out before a box is picked (hidden from then on), and the
    // popup's place on the panel stack: Escape and Enter follow its step.
    Platform::Ref<Platform::Button> _closeButton;
    Platform::Ref<StackedPanel> _stackedPanel;
    // Shown only while the boxes wait (a line about them).
    Platform::Ref<Platform::GameObject> _pickHint;
    // ----

    int CoinReward() const { return _coinReward; }
    bool IsPaymentPending() const { return _credit.IsPending(); }

    void OnGiftSelected(GiftOptionElementBehaviour& selected);
    void OnClaim();
    void OnRewardedClaim();
    void OnPanelClosed(const std::string& id);
    void CheckState() override;

    // The configured amount of the first tier whose cumulative chance is
    // above `r`; `previous` when none is (chances that stop short of 1).
    static int RewardFor(float r, int previous);
    // A draw from 0 (included) to 1 (excluded).
    static float DrawChance();
    // The amount times the configured multiplier of the rewarded claim.
    static int Multiplied(int coins);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    struct Layout {
        std::vector<Platform::Vector2> optionPositions;
        Platform::Vector2 titlePosition;
        Platform::Vector2 messagePosition;
        std::string message;
        Platform::Vector2 frameSize;
        Platform::Vector2 maskSize;
    };

    void ResetView();
    void MoveToCenter(GiftOptionElementBehaviour& selected);
    void Reveal(GiftOptionElementBehaviour& selected);
    void Pay(int coins);
    void SetBackButton(Platform::Button* button, bool primary);

    Generics::Adjustors::TweenAdjustor _tweens;
    int _coinReward = 0;
    bool _picked = false;
    bool _revealed = false;
    Layout _layout;
    CoinFlightCredit _credit;
    Platform::ConnectionSet _live;     // panels closing
    Platform::ConnectionSet _options;  // the boxes, until one is picked
    Platform::ConnectionSet _claims;   // both claim buttons, until one pays
};

}  // namespace Game::Behaviours
