/*
 * Slides a tile by tweening its anchored position, one slide at a time. A finished slide reports
 * to its caller; a stopped or replaced one stays silent, so whoever stops it must restore the
 * tile's position and state.
 */
#include "play/MoveBehaviour.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "play/DigitElement.h"

namespace Game::Behaviours {

Platform::RectTransform& MoveBehaviour::Moved() const {
    if (DigitElement* digit = _digitElement.Get()) return digit->transform();
    return transform();
}

void MoveBehaviour::Move(Platform::Vector2 point, std::function<void()> onComplete) {
    Stop();
    Platform::RectTransform* rect = &Moved();
    _tween =
        Platform::Tween::To([rect] { return rect->AnchoredPosition(); },
                            [rect](Platform::Vector2 v) { rect->SetAnchoredPosition(v); }, point, _duration)
            .SetTarget(this)
            .SetMovement()
            .SetEase(_ease)
            .OnComplete([this, done = std::move(onComplete)] {
                // Cleared first, so the callback sees no slide running and may start another.
                _tween = {};
                if (done) done();
            });
}

void MoveBehaviour::Stop() {
    if (_tween.IsActive()) _tween.Kill(false);
    _tween = {};
}

}  // namespace Game::Behaviours
