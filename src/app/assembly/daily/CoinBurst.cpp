/*
 * Builds what a coin flight needs: a small holder at the burst point that carries the animator,
 * and one gold coin under it that the animator takes as its template.
 */
#include "app/assembly/daily/CoinBurst.h"

#include "app/assembly/kit/ScreenKit.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "presentation/currency/MovingParticleAnimator.h"

namespace App {

using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator;
using Platform::GameObject;

MovingParticleAnimator* CoinBurst(GameObject& layer, const std::string& name, Platform::Vector2 position) {
    GameObject* coins = Kit::Placed(layer, name, {0.5f, 0.5f}, position, {10.0f, 10.0f});
    GameObject* coin = Kit::Placed(*coins, "Coin", {0.5f, 0.5f}, {0.0f, 0.0f}, {64.0f, 64.0f});
    auto* image = coin->AddComponent<Platform::Image>(Platform::Sprite::FromIcon(Platform::IconId::Coin));
    image->SetColor(Palette::Get(PaletteToken::Gold, ThemeMode::Light));
    // A coin may cross buttons on its way; without raycasts it does not catch their taps.
    image->SetRaycastTarget(false);
    // The template stays inactive, or a lone coin would show at the burst point.
    coin->SetActive(false);
    auto* animator = coins->AddComponent<MovingParticleAnimator>();
    animator->SetParticleTemplate(coin);
    return animator;
}

}  // namespace App
