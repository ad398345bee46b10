#pragma once

#include <string>

#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"
#include "play/AudioCue.h"
#include "rewards/daily/CoinFlightCredit.h"
#include "rewards/daily/DailyClaim.h"
#include "rewards/daily/DailyOfferPopupBehaviour.h"

namespace Platform {
class Text;
}

namespace Generics::Packages::MovingCurrencyParticle {
class MovingParticleAnimator;
}

namespace Game::Behaviours {

class ClaimDailyCoinButton;

// Offers the daily coins in a popup (its target) while the menu it sits on
// is shown: only once the day's gift is taken, only when a rewarded video
// can be offered (online), only while no other popup is open, never within
// _openDelay seconds of the last offer, and, with ads switched off, at most
// once per run. The coins fly to the counter and are paid as the first one
// lands.
class DailyElement_CoinMenuPopup : public DailyOfferPopupBehaviour {
public:
    static constexpr const char* kShowAdsKey = "showads";
    static constexpr const char* kMenuPanelId = "MainMenu";  // the screen it sits on, no popup

    // ---- set in the scene ----
    Platform::Ref<ClaimDailyCoinButton> _claimButton;  // pays nothing itself
    Platform::Ref<Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator> _coinParticleAnimator;
    std::string _giftClaimDay = DailyClaim::kGiftClaimDayKey;
    AudioCue _claimSound{nullptr, Platform::ClipId::ButtonClick};
    AudioCue _arriveSound{nullptr, Platform::ClipId::Coin};
    float _closeDelay = 1.8f;
    float _openDelay = 30.0f;
    Platform::Ref<Platform::Text> _messageText;  // optional; its text is the template, "$Count" = the coins
    // ----

    DailyElement_CoinMenuPopup() { _claimDayStatKey = DailyClaim::kCoinClaimDayKey; }

    bool CanActivate() override;
    void CheckState() override;
    void Offer() override;
    void OnClaim();
    void OnPanelClosed(const std::string& id);

    bool IsPaymentPending() const { return _credit.IsPending(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    bool TargetOpen() const;
    bool OtherPopupOpen() const;

    float _lastAskTime = 0.0f;
    bool _askedForCoin = false;
    std::string _messageTextDefault;
    CoinFlightCredit _credit;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
