/*
 * Plays a two-part shake as a chain of tweens: completing the first nudge starts the second, and
 * completing the second restores the saved position and then calls the caller's callback. _tween
 * holds whichever part is running, so Stop can end the shake at either stage.
 */
#include "play/WrongAnimationAnimationBehaviour.h"

#include <utility>

namespace Game::Behaviours {

Platform::RectTransform& WrongAnimationAnimationBehaviour::Shaken() const {
    if (Platform::GameObject* target = _rect.Get()) return target->transform();
    return transform();
}

Platform::Tween WrongAnimationAnimationBehaviour::Nudge(Platform::Vector2 offset, float duration,
                                                        Platform::Ease ease) {
    Platform::RectTransform* rect = &Shaken();
    return Platform::Tween::To([rect] { return rect->AnchoredPosition(); },
                               [rect](Platform::Vector2 v) { rect->SetAnchoredPosition(v); }, offset,
                               duration)
        .SetTarget(this)
        .SetRelative(true)
        .SetEase(ease)
        .SetLoops(2, Platform::LoopType::Yoyo);
}

void WrongAnimationAnimationBehaviour::Animate(std::function<void()> onComplete) {
    // Must come before the origin is read: otherwise the displaced position of a running shake
    // would be saved as the resting one.
    Stop();
    _origin = Shaken().AnchoredPosition();
    _tween = Nudge(_movement, _duration, _ease).OnComplete([this, done = std::move(onComplete)]() mutable {
        _tween = Nudge(_movementSecondary, _durationReturn, _easeReturn)
                     .OnComplete([this, done = std::move(done)] {
                         // Cleared before done runs, so a callback that starts a new shake keeps
                         // its handle.
                         _tween = {};
                         Shaken().SetAnchoredPosition(_origin);
                         if (done) done();
                     });
    });
}

void WrongAnimationAnimationBehaviour::Stop() {
    if (!_tween.IsActive()) return;
    _tween.Kill(false);
    _tween = {};
    Shaken().SetAnchoredPosition(_origin);
}

}  // namespace Game::Behaviours
