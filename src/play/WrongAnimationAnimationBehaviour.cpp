/*
 * Plays a two-part shake on one element, or a red flash under reduced motion, and calls the
 * caller's completion at the end. Animate first stops what is running, stores the resting position
 * and then chains the second nudge to the end of the first. _tween holds the part now playing, and
 * _flashed tells Stop whether to restore the tint or the position.
 */
#include "play/WrongAnimationAnimationBehaviour.h"

#include <utility>

#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace Game::Behaviours {

Platform::RectTransform& WrongAnimationAnimationBehaviour::Shaken() const {
    if (Platform::GameObject* target = _rect.Get()) return target->transform();
    return transform();
}

Platform::Tween WrongAnimationAnimationBehaviour::Nudge(Platform::Vector2 offset, float duration,
                                                        Platform::Ease ease) {
    Platform::RectTransform* rect = &Shaken();
    // The offset is relative and the two yoyo loops go out and back, so with the defaults the
    // first nudge moves 28 units left and returns within 0.12 seconds.
    return Platform::Tween::To([rect] { return rect->AnchoredPosition(); },
                               [rect](Platform::Vector2 v) { rect->SetAnchoredPosition(v); }, offset,
                               duration)
        .SetTarget(this)
        .SetRelative(true)
        .SetEase(ease)
        .SetLoops(2, Platform::LoopType::Yoyo);
}

void WrongAnimationAnimationBehaviour::Flash(std::function<void()> onComplete) {
    Platform::Graphic* face = Shaken().gameObject().GetComponent<Platform::Graphic>();
    // With nothing to tint, the completion runs at once so that the caller is not left waiting.
    if (!face) {
        if (onComplete) onComplete();
        return;
    }
    _flashed = face;
    const Platform::Color red{1.0f, 0.35f, 0.35f, 1.0f};
    _tween = Platform::Tweens::Tint(
                 this, [face] { return face->Tint(); }, [face](Platform::Color c) { face->SetTint(c); }, red,
                 _duration + _durationReturn)
                 .SetLoops(2, Platform::LoopType::Yoyo)
                 .OnComplete([this, done = std::move(onComplete)] {
                     // The state is cleared before done runs, because done may start another
                     // animation whose tween would otherwise be wiped.
                     _tween = {};
                     if (Platform::Graphic* flashed = _flashed.Get())
                         flashed->SetTint(Platform::Color::White());
                     _flashed = {};
                     if (done) done();
                 });
}

void WrongAnimationAnimationBehaviour::Animate(std::function<void()> onComplete) {
    Stop();
    if (Platform::TweenManager::ReducedMotion()) {
        Flash(std::move(onComplete));
        return;
    }
    // Read after Stop has put the element back; otherwise a restart in mid-shake would take a
    // displaced position as the resting one.
    _origin = Shaken().AnchoredPosition();
    _tween = Nudge(_movement, _duration, _ease).OnComplete([this, done = std::move(onComplete)]() mutable {
        _tween = Nudge(_movementSecondary, _durationReturn, _easeReturn)
                     .OnComplete([this, done = std::move(done)] {
                         _tween = {};
                         // Sets the stored position exactly, so small errors from relative moves
                         // cannot add up over many shakes.
                         Shaken().SetAnchoredPosition(_origin);
                         if (done) done();
                     });
    });
}

void WrongAnimationAnimationBehaviour::Stop() {
    // With nothing running, _origin may be unset or out of date, and writing it would move the
    // element.
    if (!_tween.IsActive()) return;
    _tween.Kill(false);
    _tween = {};
    // A flash changes only the tint, so the position is left alone.
    if (Platform::Graphic* flashed = _flashed.Get()) {
        flashed->SetTint(Platform::Color::White());
        _flashed = {};
        return;
    }
    Shaken().SetAnchoredPosition(_origin);
}

}  // namespace Game::Behaviours
