#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Generics::Packages::MovingCurrencyParticle {
class MovingParticleAnimator;
}

namespace Game::Behaviours {

// On a screen with its own coin counter (the main menu): while the screen is
// shown, the coin flights land on that counter; once it goes, on the
// counter beneath it again. Coins thus fly to the balance the player sees.
class CoinLandingBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    std::vector<Platform::Ref<Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator>> _flights;
    Platform::Ref<Platform::GameObject> _counter;    // this screen's
    Platform::Ref<Platform::GameObject> _otherwise;  // the one beneath
    // ----

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LandOn(Platform::GameObject* counter);
};

}  // namespace Game::Behaviours
