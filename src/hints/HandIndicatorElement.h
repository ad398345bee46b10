#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Game::Behaviours {

// A pulsing hand that points at a place on the screen. Its pivot is the
// fingertip, which rests a little off the point so that what it points at
// stays readable.
class HandIndicatorElement : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _rectTransform;  // the hand; this object when absent
    float _duration = 0.45f;                             // one way of the pulse, unscaled seconds
    float _minSize = 0.82f;                              // the scale at the small end of the pulse
    Platform::Ease _ease = Platform::Ease::InOutSine;
    Platform::Vector2 _offset{0.0f, 0.0f};  // from the point to the fingertip, design units
    // ----

    // Places the hand at `targetPoint` (design space) and starts its pulse.
    void Point(Platform::Vector2 targetPoint);
    // Points at the centre of `target`, and follows it when the window changes shape.
    void Point(Platform::GameObject& target);
    bool IsPulsing() const { return _tween.IsActive(); }

protected:
    void OnDisable() override;

private:
    Platform::GameObject& Hand() const;
    void Place(Platform::Vector2 targetPoint);

    Platform::Tween _tween;
    Platform::Ref<Platform::GameObject> _target;
    Platform::ScopedConnection _canvasChanged;
};

}  // namespace Game::Behaviours
