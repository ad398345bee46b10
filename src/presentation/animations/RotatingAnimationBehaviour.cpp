/*
 * Spins its object with an endlessly looping relative tween that starts on enabling and is killed
 * on disabling or destruction.
 */
#include "presentation/animations/RotatingAnimationBehaviour.h"

#include "platform/engine/GameObject.h"
#include "presentation/animations/TransformTweens.h"

namespace Game::Behaviours {

// The tween handle is not copied, so a clone has no hold on its source's turn and starts its own
// when enabled.
RotatingAnimationBehaviour::RotatingAnimationBehaviour(const RotatingAnimationBehaviour& other)
    : Clonable(other),
      _duration(other._duration),
      _ease(other._ease),
      _rotationVector(other._rotationVector) {}

void RotatingAnimationBehaviour::OnEnable() {
    Rotate();
}

void RotatingAnimationBehaviour::OnDisable() {
    _tween.Kill(false);
}

void RotatingAnimationBehaviour::OnDestroy() {
    _tween.Kill(false);
}

void RotatingAnimationBehaviour::Rotate() {
    // A second call restarts the turn rather than stacking another on it.
    _tween.Kill(false);
    Platform::RectTransform& t = transform();
    // Subtracting the world angle cancels the parents' rotation: under a parent at 30 a local 15
    // is 45 in the world, and 15 - 45 = -30 brings the world angle to 0.
    t.SetLocalRotation(t.LocalRotation() - t.WorldRotation());
    _tween = Game::Presentation::TransformTweens::Rotate(gameObject(), _rotationVector, _duration)
                 .SetRelative()
                 .SetEase(_ease)
                 .SetLoops(-1, Platform::LoopType::Restart)
                 .SetUpdate(true);
}

}  // namespace Game::Behaviours
