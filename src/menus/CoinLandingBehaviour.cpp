/*
 * Enabling and disabling share one loop, which retargets each flight whose reference resolves and
 * skips the others.
 */
#include "menus/CoinLandingBehaviour.h"

#include "presentation/currency/MovingParticleAnimator.h"

namespace Game::Behaviours {

void CoinLandingBehaviour::OnEnable() {
    LandOn(_counter.Get());
}

void CoinLandingBehaviour::OnDisable() {
    LandOn(_otherwise.Get());
}

void CoinLandingBehaviour::LandOn(Platform::GameObject* counter) {
    for (const auto& ref : _flights)
        if (auto* flight = ref.Get()) flight->SetTarget(counter);
}

}  // namespace Game::Behaviours
