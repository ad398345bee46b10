#pragma once

#include <memory>

#include "play/AudioCue.h"

namespace Generics::Packages::MovingCurrencyParticle {
class MovingParticleAnimator;
}

namespace Game::Behaviours {

// Coins promised by a flight to the coin counter: the first coin to land
// pays them (with the arrival sound), every landing gives a selection
// haptic. Settle() pays at once what is still in the air, so the owner calls
// it when the game pauses or quits, or when it goes away itself: coins
// awarded are never lost to an unfinished animation (the owner's OnDisable
// comes before its destruction as well).
class CoinFlightCredit {
public:
    CoinFlightCredit() = default;
    CoinFlightCredit(const CoinFlightCredit&) = delete;
    CoinFlightCredit& operator=(const CoinFlightCredit&) = delete;

    // Flies `coins` (settling an earlier flight first); without an animator they are paid at once.
    void Fly(Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator* animator, int coins,
             AudioCue arriveSound);
    void Settle();
    bool IsPending() const { return _owed && *_owed != 0; }

private:
    static void Pay(int& owed);

    std::shared_ptr<int> _owed;  // shared with the flight's first-arrival callback
};

}  // namespace Game::Behaviours
