#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Generics::Packages::MovingCurrencyParticle {
class MovingParticleAnimator;
}

namespace Game::Behaviours {
class StreakGiftPopup;
}

namespace App {

struct BuildContext;

// "StreakGiftPopup": the streak, its coin reward and StreakGiftContinueButton
// (also Enter); the coins fly from the card to the coin counter.
struct StreakGiftPopupView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Game::Behaviours::StreakGiftPopup> Popup;
    // Its target is the coin counter.
    Platform::Ref<Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator> CoinFlight;

    static StreakGiftPopupView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
