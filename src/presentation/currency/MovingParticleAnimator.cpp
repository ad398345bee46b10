/*
 * Scatters pooled coins around the animator, then flies them to a target and reports arrivals
 * through callbacks. Animate waits out the scatter in a routine, unless motion is reduced, and Fly
 * then starts the tweens that end in Arrive. Each call has its own Flight record, shared with the
 * routine and the tweens, while the coins are reused. A new call therefore stops both and settles
 * the old record before taking the coins.
 */
#include "presentation/currency/MovingParticleAnimator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/extensions/VectorExtensions.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiTree.h"
#include "presentation/animations/TransformTweens.h"

namespace Generics::Packages::MovingCurrencyParticle {

using Game::Presentation::TransformTweens;
using Platform::GameObject;
using Platform::Vector2;

void MovingParticleAnimator::Initialize() {
    if (_initialized) return;
    // Set before the template check, so a missing template is reported once and the pool stays
    // empty, which clamps later bursts to zero coins.
    _initialized = true;
    _particleCountRange = _particleCountMinMax.y - _particleCountMinMax.x;
    GameObject* particle = _particleTemplate.Get();
    if (!particle) {
        Platform::Log::Error("MovingParticleAnimator on " + gameObject().Name() + " has no coin template");
        return;
    }
    const int size = std::max(0, _particleCountMinMax.y);
    _particles.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
        GameObject* coin = Platform::Instantiate(*particle, &gameObject());
        coin->SetActive(false);
        _particles.emplace_back(coin);
    }
}

void MovingParticleAnimator::Animate(GameObject* target, int particleRatio, Callback onFirstParticleArrive,
                                     Callback onLastParticleArrive, Callback onParticleArrive) {
    Initialize();
    if (target) Platform::UiTree::SetRef(_target, target);

    // The previous call gives its coins up: its flight ends here.
    StopRoutine(_routine);
    _routine = {};
    StopCoins();
    if (_current) Settle(*_current);

    auto flight = std::make_shared<Flight>();
    // With the default 5 and 12 the range is 7: ratio 0 gives 5 coins, ratio 1 gives 12, and ratio
    // 2 gives 19, clamped to the 12 in the pool.
    const int wanted = _particleCountMinMax.x + particleRatio * _particleCountRange;
    flight->count = std::clamp(wanted, 0, static_cast<int>(_particles.size()));
    flight->onFirst = std::move(onFirstParticleArrive);
    flight->onLast = std::move(onLastParticleArrive);
    flight->onEach = std::move(onParticleArrive);
    _current = flight;

    const Vector2 origin = transform().WorldPosition();
    for (int i = 0; i < flight->count; ++i) {
        GameObject* coin = _particles[static_cast<size_t>(i)].Get();
        if (!coin) continue;
        // A reused coin still lies where its last flight ended, so it goes back to the animator
        // before it is shown.
        coin->transform().SetWorldPosition(origin);
        coin->SetActive(true);
        const float distance = Essentials::Extensions::VectorExtensions::Random(_scatteringRange);
        const float degrees = Platform::Random::Range(0.0f, 360.0f);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const Vector2 offset{distance * std::cos(radians), distance * std::sin(radians)};
        TransformTweens::MoveAnchored(*coin, coin->transform().AnchoredPosition() + offset,
                                      _scatteringDuration)
            .SetEase(_scatteringEase);
    }
    // Reduced motion: no pause to watch the burst; the flight lands on the next frame.
    if (Platform::TweenManager::ReducedMotion()) {
        Fly(flight);
        return;
    }
    _routine = StartRoutine(FlyAfterScatter(flight));
}

Platform::Routine MovingParticleAnimator::FlyAfterScatter(std::shared_ptr<Flight> flight) {
    co_await Platform::WaitForSeconds(_scatteringDuration);
    // Cleared before Fly, which can run callbacks directly when there is no target: an Animate
    // called from one must not stop this running routine.
    _routine = {};
    Fly(flight);
}

void MovingParticleAnimator::Fly(const std::shared_ptr<Flight>& flight) {
    flight->arrived = 0;
    GameObject* target = _target.Get();
    if (!target && flight->count > 0)
        Platform::Log::Error("MovingParticleAnimator on " + gameObject().Name() +
                             " has no target; the coins end where they scattered");
    for (int i = 0; i < flight->count; ++i) {
        GameObject* coin = _particles[static_cast<size_t>(i)].Get();
        if (!coin) {
            // A missing coin still counts as arrived, or the total would never be reached and
            // onLast would not run.
            Arrive(flight, nullptr);
            continue;
        }
        // The scatter tween may still be running, and would write the position along with the
        // flight.
        Platform::TweenManager::Kill(TransformTweens::TargetOf(*coin));
        if (!target) {
            Arrive(flight, coin);
            continue;
        }
        const float speed = Essentials::Extensions::VectorExtensions::Random(_moveSpeed);
        Platform::Ref<GameObject> coinRef(coin);
        // The speed goes in the duration's place: 1500 units at 750 per second take 2 seconds.
        TransformTweens::MoveWorld(*coin, target->transform().WorldPosition(), speed)
            .SetSpeedBased()
            .SetEase(_moveToTargetEase)
            .OnComplete([flight, coinRef] { Arrive(flight, coinRef.Get()); });
    }
}

void MovingParticleAnimator::Arrive(const std::shared_ptr<Flight>& flight, GameObject* coin) {
    if (flight->settled) return;
    if (coin) coin->SetActive(false);
    ++flight->arrived;
    if (flight->onEach) flight->onEach();
    // firstDone is tested again because onEach may have called Animate, which settles this flight
    // and runs onFirst itself.
    if (flight->arrived == 1 && !flight->firstDone) {
        flight->firstDone = true;
        if (flight->onFirst) flight->onFirst();
    }
    if (flight->arrived == flight->count && !flight->lastDone) {
        flight->lastDone = true;
        flight->settled = true;
        if (flight->onLast) flight->onLast();
    }
}

void MovingParticleAnimator::Settle(Flight& flight) {
    if (flight.settled) return;
    // Marked first, so a callback that reaches this flight again finds it settled; onEach is not
    // run for the coins still out.
    flight.settled = true;
    if (flight.count <= 0) return;
    if (!flight.firstDone) {
        flight.firstDone = true;
        if (flight.onFirst) flight.onFirst();
    }
    if (!flight.lastDone) {
        flight.lastDone = true;
        if (flight.onLast) flight.onLast();
    }
}

void MovingParticleAnimator::StopCoins() {
    for (const auto& ref : _particles)
        if (GameObject* coin = ref.Get()) Platform::TweenManager::Kill(TransformTweens::TargetOf(*coin));
}

void MovingParticleAnimator::OnDestroy() {
    StopCoins();
    _current.reset();
}

}  // namespace Generics::Packages::MovingCurrencyParticle
