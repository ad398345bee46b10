/*
 * Keeps an awarded sum in a shared counter until the first coin lands or Settle is called,
 * whichever is sooner. Both go through Pay, which empties the counter, so the sum is credited
 * once.
 */
#include "rewards/daily/CoinFlightCredit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "presentation/currency/MovingParticleAnimator.h"
#include "record/AppData.h"
#include "services/haptics/VibrationController.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;

void CoinFlightCredit::Pay(int& owed) {
    if (owed == 0) return;
    AppData& data = AppData::Instance();
    // Added in 64 bits and clamped below: 2147483647 coins plus 50 stay at 2147483647 instead of
    // overflowing.
    const std::int64_t sum = static_cast<std::int64_t>(data.Coin()) + owed;
    owed = 0;
    data.SetCoin(static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void CoinFlightCredit::Fly(Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator* animator,
                           int coins, AudioCue arriveSound) {
    // Pays the earlier flight before its counter is replaced; its callback could no longer reach
    // that sum.
    Settle();
    _owed = std::make_shared<int>(coins);
    if (!animator) {
        Settle();
        arriveSound.Play();
        return;
    }
    // Held weakly, so a coin landing after Settle, or after the owner is gone, finds no counter
    // and only plays the sound.
    std::weak_ptr<int> owed = _owed;
    animator->Animate(
        nullptr, 1,
        [owed, arriveSound] {
            if (auto left = owed.lock()) Pay(*left);
            arriveSound.Play();
        },
        nullptr,
        [] {
            if (auto* haptics = Controllers::VibrationController::Instance()) haptics->PlaySelectionHaptic();
        });
}

void CoinFlightCredit::Settle() {
    if (_owed) Pay(*_owed);
    _owed.reset();
}

}  // namespace Game::Behaviours
