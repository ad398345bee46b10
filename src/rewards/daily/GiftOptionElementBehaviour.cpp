/*
 * Drives one gift box from its wobbling closed state to its opened content. Each enabling resets
 * the look and starts the wobble; the first click stops it and raises Selected. AnimateOpening,
 * called from outside, swells the closed image, swaps it for the opened container and reports back
 * through its callbacks.
 */
#include "rewards/daily/GiftOptionElementBehaviour.h"

#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "presentation/animations/TransformTweens.h"

namespace Game::Behaviours {

using Presentation::TransformTweens;

ActivationAnimationBehaviour* GiftOptionElementBehaviour::ActivationAnimation() const {
    return _activationAnimation.Get();
}

void GiftOptionElementBehaviour::OnEnable() {
    ShowClosed();
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &GiftOptionElementBehaviour::OnClick);
    if (Platform::GameObject* box = _image.Get(); box && _wobbleDuration > 0.0f) {
        // Starting at one extreme makes the swing even: with the defaults the box turns from -6 to
        // 6 degrees in 0.6 seconds, then back, without end.
        box->transform().SetLocalRotation(-_wobbleAngle);
        _tweens += TransformTweens::Rotate(*box, _wobbleAngle, _wobbleDuration)
                       .SetDelay(_wobbleDelay)
                       .SetEase(Platform::Ease::InOutSine)
                       .SetLoops(-1, Platform::LoopType::Yoyo)
                       .SetUpdate(true);
    }
}

void GiftOptionElementBehaviour::OnDisable() {
    _live.Clear();
    _tweens.Kill();
}

void GiftOptionElementBehaviour::ShowClosed() {
    _picked = false;
    if (Platform::GameObject* box = _image.Get()) {
        box->SetActive(true);
        box->transform().SetLocalScale({1.0f, 1.0f});
        box->transform().SetLocalRotation(0.0f);
    }
    if (Platform::GameObject* open = _openedContainer.Get()) open->SetActive(false);
}

void GiftOptionElementBehaviour::StopWobble() {
    if (Platform::GameObject* box = _image.Get()) {
        Platform::TweenManager::Kill(TransformTweens::TargetOf(*box));
        // Killing the wobble leaves the box at whatever angle it had reached, so it is set upright
        // here.
        box->transform().SetLocalRotation(0.0f);
    }
}

void GiftOptionElementBehaviour::OnClick() {
    // Once picked the box is opening: stopping its tweens again would stop that.
    if (_picked) return;
    _picked = true;
    StopWobble();
    Selected.Raise(*this);
}

void GiftOptionElementBehaviour::AnimateOpening(std::function<void()> onComplete,
                                                std::function<void()> onReveal) {
    // Repeated from OnClick so that a call without a click before it also starts from an upright
    // box.
    StopWobble();
    auto open = [this, onComplete = std::move(onComplete), onReveal = std::move(onReveal)] {
        if (onReveal) onReveal();
        if (Platform::GameObject* box = _image.Get()) box->SetActive(false);
        if (Platform::GameObject* opened = _openedContainer.Get()) opened->SetActive(true);
        if (Platform::GameObject* icon = _openedIcon.Get()) {
            icon->transform().SetLocalScale({0.4f, 0.4f});
            _tweens +=
                TransformTweens::Scale(*icon, 1.0f, 0.35f).SetEase(Platform::Ease::OutBack).SetUpdate(true);
        }
        // Does not wait for the icon's pop, which is still running for 0.35 seconds.
        if (onComplete) onComplete();
    };
    Platform::GameObject* box = _image.Get();
    // With no closed image there is nothing to swell, so the swap and both callbacks run inside
    // this call.
    if (!box) {
        open();
        return;
    }
    // The box's tweens die with this component (OnDisable), so `this` outlives them.
    _tweens += TransformTweens::Scale(*box, _scale, _animationDuration)
                   .SetEase(_ease)
                   .SetUpdate(true)
                   .OnComplete(std::move(open));
}

}  // namespace Game::Behaviours
