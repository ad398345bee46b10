/*
 * Shrinks an element towards _minSize over _scaleDuration. StartAnimation restarts the timer,
 * Update derives the scale from it each frame, and StopAnimation returns the scale to one without
 * a transition.
 */
#include "presentation/animations/ClickAnimationBehaviour.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

void ClickAnimationBehaviour::StartAnimation() {
    _timer = 0.0f;
    _animate = true;
}

void ClickAnimationBehaviour::StopAnimation() {
    if (Platform::GameObject* rect = _rect.Get()) rect->transform().SetLocalScale(Platform::Vector2::One());
    _animate = false;
}

void ClickAnimationBehaviour::Update() {
    if (!_animate) return;
    // Unscaled time lets the shrinking go on while the game's time scale is zero.
    _timer += Platform::Time::unscaledDeltaTime();
    // Reduced motion shows the press without the shrinking, as tweens end at once.
    const float t = _scaleDuration > 0.0f && !Platform::TweenManager::ReducedMotion()
                        ? std::clamp(_timer / _scaleDuration, 0.0f, 1.0f)
                        : 1.0f;
    // Halfway through, a _minSize of 0.9 gives a scale of 0.95. After the end t stays at 1, so the
    // small size holds until StopAnimation.
    if (Platform::GameObject* rect = _rect.Get())
        rect->transform().SetLocalScale(Platform::Vector2::One() + (_minSize - Platform::Vector2::One()) * t);
}

void ClickAnimationBehaviour::RemapReferences(const Platform::CloneMap& map) {
    Platform::UiTree::SetRef(_rect, map.Map(_rect.Get()));
}

}  // namespace Game::Behaviours
