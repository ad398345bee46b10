/*
 * Turns a finished rewarded video into the day's coin claim: the source's Claimed event leads
 * through OnClaim to ClaimCoins, which pays at most once a day.
 */
#include "rewards/daily/ClaimDailyCoinButton.h"

#include "config/Config.h"
#include "platform/log/Log.h"
#include "record/Wallet.h"
#include "rewards/daily/DailyClaim.h"
#include "rewards/daily/RewardedClaimSource.h"

namespace Game::Behaviours {

void ClaimDailyCoinButton::OnEnable() {
    if (RewardedClaimSource* rewarded = _rewardedButton.Get())
        _live += rewarded->Claimed.Subscribe(this, &ClaimDailyCoinButton::OnClaim);
}

void ClaimDailyCoinButton::OnDisable() {
    _live.Clear();
}

void ClaimDailyCoinButton::ClaimCoins() {
    if (!DailyClaim::IsClaimable(DailyClaim::kCoinClaimDayKey)) {
        Platform::Log::Info("The daily coins were already claimed today");
        return;
    }
    // With the flag off no coins are added here, yet the claim is still stored and announced.
    if (_updateCoinsDirectly)
        Essentials::Controllers::Wallet::Credit(Essentials::Controllers::Wallet::Coin,
                                                Models::Config::DailyRewardCoin());
    // Stored before the event, so listeners already find today's claim taken.
    DailyClaim::Claim(DailyClaim::kCoinClaimDayKey);
    Claimed.Raise();
}

}  // namespace Game::Behaviours
