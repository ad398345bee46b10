#include "hints/HandIndicatorElement.h"

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/UiTweens.h"

namespace Game::Behaviours {

Platform::GameObject& HandIndicatorElement::Hand() const {
    Platform::GameObject* hand = _rectTransform.Get();
    return hand ? *hand : gameObject();
}

void HandIndicatorElement::Point(Platform::Vector2 targetPoint) {
    _target.Reset();
    _canvasChanged.Disconnect();
    Place(targetPoint);
}

void HandIndicatorElement::Point(Platform::GameObject& target) {
    _target = &target;
    _canvasChanged = Platform::CanvasScaler::Changed.Subscribe([this] {
        if (const Platform::GameObject* followed = _target.Get())
            Hand().transform().SetWorldPosition(Platform::UiTree::WorldCenter(followed->transform()) +
                                                _offset);
    });
    Place(Platform::UiTree::WorldCenter(target.transform()));
}

void HandIndicatorElement::Place(Platform::Vector2 targetPoint) {
    Platform::RectTransform& hand = Hand().transform();
    hand.SetWorldPosition(targetPoint + _offset);
    _tween.Kill();
    hand.SetLocalScale({1.0f, 1.0f});
    _tween = Platform::UiTweens::Scale(hand, _minSize, _duration)
                 .SetEase(_ease)
                 .SetLoops(-1, Platform::LoopType::Yoyo)
                 .SetUpdate(true);
}

void HandIndicatorElement::OnDisable() {
    _tween.Kill();
    _canvasChanged.Disconnect();
}

}  // namespace Game::Behaviours
