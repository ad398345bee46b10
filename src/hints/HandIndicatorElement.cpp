/*
 * Moves the hand to a point and runs an endless scale pulse on it, until the component is disabled
 * or the hand is pointed elsewhere.
 */
#include "hints/HandIndicatorElement.h"

#include "platform/ui/UiTweens.h"

namespace Game::Behaviours {

Platform::GameObject& HandIndicatorElement::Hand() const {
    Platform::GameObject* hand = _rectTransform.Get();
    return hand ? *hand : gameObject();
}

void HandIndicatorElement::Point(Platform::Vector2 targetPoint) {
    Platform::RectTransform& hand = Hand().transform();
    hand.SetWorldPosition(targetPoint + _offset);
    // The old pulse ends and the scale returns to 1 before the new one starts, so it never begins
    // from a half-shrunk hand.
    _tween.Kill();
    hand.SetLocalScale({1.0f, 1.0f});
    _tween = Platform::UiTweens::Scale(hand, _minSize, _duration)
                 .SetEase(_ease)
                 .SetLoops(-1, Platform::LoopType::Yoyo)
                 .SetUpdate(true);
}

void HandIndicatorElement::OnDisable() {
    _tween.Kill();
}

}  // namespace Game::Behaviours
