#pragma once

#include <functional>

#include "framework/adjustors/TweenAdjustor.h"
#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

class ActivationAnimationBehaviour;

// One closed gift box of the daily gift: it wobbles while it waits, a tap
// picks it, and it bursts open on AnimateOpening. Animations run on real
// time, so a frozen game does not hold them.
class GiftOptionElementBehaviour : public Platform::Component {
public:
    Platform::Event<GiftOptionElementBehaviour&> Selected;

    // ---- set in the scene ----
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<ActivationAnimationBehaviour> _activationAnimation;  // pops the box in and out
    Platform::Ref<Platform::GameObject> _image;                        // the closed box
    Platform::Ref<Platform::GameObject> _openedIcon;                   // what the open box holds
    Platform::Ref<Platform::GameObject> _openedContainer;              // the open box
    float _animationDuration = 0.5f;
    float _scale = 1.3f;
    Platform::Ease _ease = Platform::Ease::InBounce;
    float _wobbleAngle = 6.0f;  // degrees either way
    float _wobbleDuration = 0.6f;
    float _wobbleDelay = 0.0f;  // so the boxes do not sway in step
    // ----

    ActivationAnimationBehaviour* ActivationAnimation() const;

    // Swells the closed box, then shows the open one: onReveal runs as it
    // opens, onComplete right after.
    void AnimateOpening(std::function<void()> onComplete, std::function<void()> onReveal);
    // The first tap since the box showed closed: raises Selected.
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowClosed();
    void StopWobble();

    Generics::Adjustors::TweenAdjustor _tweens;
    Platform::ConnectionSet _live;
    bool _picked = false;
};

}  // namespace Game::Behaviours
