/*
 * Credits coins when their flight animation arrives, or earlier if Settle is called. Both paths
 * draw on one shared counter, so the coins are paid once.
 */
#include "rewards/daily/CoinFlightCredit.h"

#include <utility>

#include "presentation/currency/MovingParticleAnimator.h"
#include "record/Wallet.h"
#include "services/haptics/VibrationController.h"

namespace Game::Behaviours {

void CoinFlightCredit::Pay(int& owed) {
    if (owed == 0) return;
    // The exchange zeroes the counter before Credit runs: with 50 owed, 50 is credited and a
    // second call finds 0.
    Essentials::Controllers::Wallet::Credit(Essentials::Controllers::Wallet::Coin, std::exchange(owed, 0));
}

void CoinFlightCredit::Fly(Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator* animator,
                           int coins, AudioCue arriveSound) {
    // Pays out a flight still under way before its counter is replaced.
    Settle();
    _owed = std::make_shared<int>(coins);
    if (!animator) {
        Settle();
        arriveSound.Play();
        return;
    }
    // Held weakly, so an arrival after Settle or a newer Fly finds no counter and just plays its
    // sound.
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
