#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Game::Behaviours {

// Turns its object endlessly, in real time, while active.
class RotatingAnimationBehaviour : public Platform::Clonable<RotatingAnimationBehaviour> {
public:
    // ---- set in the scene ----
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    Platform::Ease GetEase() const { return _ease; }
    void SetEase(Platform::Ease ease) { _ease = ease; }
    // Degrees per turn about the screen's normal; negative turns clockwise
    // (UI rotation here is a single angle, so this is the z of a 3D vector).
    float RotationVector() const { return _rotationVector; }
    void SetRotationVector(float degrees) { _rotationVector = degrees; }
    // ----

    RotatingAnimationBehaviour() = default;
    RotatingAnimationBehaviour(const RotatingAnimationBehaviour& other);

    // Straightens the object in the world, then turns it by the rotation
    // vector over the duration, again and again.
    void Rotate();
    bool IsRotating() const { return _tween.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float _duration = 1.0f;
    Platform::Ease _ease = Platform::Ease::Linear;
    float _rotationVector = -360.0f;
    Platform::Tween _tween;
};

}  // namespace Game::Behaviours
