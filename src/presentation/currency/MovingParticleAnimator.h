#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UiTree.h"

namespace Generics::Packages::MovingCurrencyParticle {

// Flying coins: a burst of pooled copies of a coin scatters around the
// animator, waits, then every coin flies to the target (the coin counter).
// The callbacks let the caller credit the coins on the first arrival.
class MovingParticleAnimator : public Platform::Component {
public:
    using Callback = std::function<void()>;

    // ---- set in the scene ----
    // One coin; copied into the pool (a detached template or an inactive scene object).
    Platform::GameObject* ParticleTemplate() const { return _particleTemplate.Get(); }
    void SetParticleTemplate(Platform::GameObject* particle) {
        Platform::UiTree::SetRef(_particleTemplate, particle);
    }
    // x = fewest coins, y = most (the pool size).
    Platform::Vector2Int ParticleCountMinMax() const { return _particleCountMinMax; }
    void SetParticleCountMinMax(Platform::Vector2Int range) { _particleCountMinMax = range; }
    // Burst distance, minimum and maximum, in the animator's local units.
    Platform::Vector2 ScatteringRange() const { return _scatteringRange; }
    void SetScatteringRange(Platform::Vector2 range) { _scatteringRange = range; }
    float ScatteringDuration() const { return _scatteringDuration; }
    void SetScatteringDuration(float seconds) { _scatteringDuration = seconds; }
    Platform::Ease ScatteringEase() const { return _scatteringEase; }
    void SetScatteringEase(Platform::Ease ease) { _scatteringEase = ease; }
    // Flight speed, minimum and maximum, in canvas units per second.
    Platform::Vector2 MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(Platform::Vector2 speed) { _moveSpeed = speed; }
    Platform::Ease MoveToTargetEase() const { return _moveToTargetEase; }
    void SetMoveToTargetEase(Platform::Ease ease) { _moveToTargetEase = ease; }
    Platform::GameObject* Target() const { return _target.Get(); }
    void SetTarget(Platform::GameObject* target) { Platform::UiTree::SetRef(_target, target); }
    // ----

    // Bursts x + particleRatio * (y - x) coins (clamped to the pool), then
    // flies them to `target`, which also becomes the target of later calls
    // (null keeps the current one). A call during a running flight takes the
    // coins over; the earlier call's first and last arrival callbacks that
    // are still due run at once then, so what they credit is never lost.
    void Animate(Platform::GameObject* target = nullptr, int particleRatio = 1,
                 Callback onFirstParticleArrive = nullptr, Callback onLastParticleArrive = nullptr,
                 Callback onParticleArrive = nullptr);

    // Creates the pool; Animate does it on first use.
    void Initialize();

    bool IsInitialized() const { return _initialized; }
    const std::vector<Platform::Ref<Platform::GameObject>>& Particles() const { return _particles; }

protected:
    void OnDestroy() override;

private:
    struct Flight {
        int count = 0;
        int arrived = 0;
        bool firstDone = false;
        bool lastDone = false;
        bool settled = false;
        Callback onFirst;
        Callback onLast;
        Callback onEach;
    };

    Platform::Routine FlyAfterScatter(std::shared_ptr<Flight> flight);
    void Fly(const std::shared_ptr<Flight>& flight);
    static void Arrive(const std::shared_ptr<Flight>& flight, Platform::GameObject* coin);
    static void Settle(Flight& flight);
    void StopCoins();

    Platform::Ref<Platform::GameObject> _particleTemplate;
    Platform::Vector2Int _particleCountMinMax{5, 12};
    Platform::Vector2 _scatteringRange{80.0f, 220.0f};
    float _scatteringDuration = 0.35f;
    Platform::Ease _scatteringEase = Platform::Ease::OutCubic;
    Platform::Vector2 _moveSpeed{650.0f, 850.0f};
    Platform::Ease _moveToTargetEase = Platform::Ease::InQuad;
    Platform::Ref<Platform::GameObject> _target;

    bool _initialized = false;
    std::vector<Platform::Ref<Platform::GameObject>> _particles;
    int _particleCountRange = 0;

    std::shared_ptr<Flight> _current;
    Platform::RoutineHandle _routine;
};

}  // namespace Generics::Packages::MovingCurrencyParticle
