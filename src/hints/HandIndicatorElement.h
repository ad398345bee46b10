#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Game::Behaviours {

// A pulsing hand that points at a place on the screen. Its pivot is the
// fingertip, which rests a little off the point so that what it points at
// stays readable. It can rest in other poses (turned, from another side) so
// that its body keeps off what the player should see next.
class HandIndicatorElement : public Platform::Component {
public:
    // How the hand may rest: turned clockwise by `turn` degrees, its fingertip
    // `offset` (design units) from the point.
    struct Pose {
        float turn = 0.0f;
        Platform::Vector2 offset{0.0f, 0.0f};
    };
    // A place the hand should not cover, and how much covering it costs.
    struct KeepClear {
        Platform::Rect rect;  // design space
        float weight = 1.0f;
    };

    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _rectTransform;  // the hand; this object when absent
    float _duration = 0.45f;                             // one way of the pulse, unscaled seconds
    float _minSize = 0.82f;                              // the scale at the small end of the pulse
    Platform::Ease _ease = Platform::Ease::InOutSine;
    std::vector<Pose> _poses{Pose{}};  // the ways it may rest, the preferred first
    float _nudgeSize = 1.3f;           // the scale a nudge jumps to
    float _nudgeDuration = 0.12f;      // one way of a nudge, unscaled seconds
    // ----

    // Places the hand at `targetPoint` (design space) and starts its pulse:
    // of its poses, the one whose body covers the least of `keepClear` (the
    // first on a tie).
    void Point(Platform::Vector2 targetPoint, const std::vector<KeepClear>& keepClear = {});
    // Points at the centre of `target` in the same way, and follows it in the
    // chosen pose when the window changes shape.
    void Point(Platform::GameObject& target, const std::vector<KeepClear>& keepClear = {});
    // A short jump, then the pulse again: the player tapped elsewhere.
    void Nudge();
    bool IsPulsing() const { return _tween.IsActive() && !_nudging; }
    bool IsNudging() const { return _nudging; }

protected:
    void OnDisable() override;

private:
    Platform::GameObject& Hand() const;
    void Aim(Platform::Vector2 targetPoint, const std::vector<KeepClear>& keepClear);
    void Place(Platform::Vector2 targetPoint, const Pose& pose) const;
    void Pulse();

    Platform::Tween _tween;
    bool _nudging = false;
    Pose _pose;
    Platform::Ref<Platform::GameObject> _target;
    Platform::ScopedConnection _canvasChanged;
};

}  // namespace Game::Behaviours
