#pragma once

#include <string>

#include "platform/math/Vector2.h"

namespace Platform {
class GameObject;
}

namespace Generics::Packages::MovingCurrencyParticle {
class MovingParticleAnimator;
}

namespace App {

// Flying coins that burst from `position` (from the layer's centre) and fly
// to whatever target the wiring gives them. They live on the layer itself,
// outside any popup, so they keep flying after the popup closes.
Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator* CoinBurst(Platform::GameObject& layer,
                                                                              const std::string& name,
                                                                              Platform::Vector2 position);

}  // namespace App
