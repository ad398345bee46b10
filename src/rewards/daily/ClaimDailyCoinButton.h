#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

class RewardedClaimSource;

// The daily coins, earned by watching a rewarded video: once the video is
// watched the day's claim is stored (and, when it pays directly, the coins
// added), then Claimed is raised. A claim already taken today pays nothing.
class ClaimDailyCoinButton : public Platform::Component {
public:
    Platform::Event<> Claimed;

    // ---- set in the scene ----
    Platform::Ref<RewardedClaimSource> _rewardedButton;  // none: the coins cannot be earned
    bool _updateCoinsDirectly = true;
    // ----

    // Whether a rewarded video can be offered at all.
    bool HasRewardedButton() const { return static_cast<bool>(_rewardedButton); }

    virtual void ClaimCoins();
    void OnClaim() { ClaimCoins(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
