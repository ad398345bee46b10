#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Graphic.h"

namespace Game::Behaviours {

// The shake of a wrong attempt: a nudge by _movement and back, then one by
// _movementSecondary and back. With reduced motion the element flashes red
// for as long instead, so the attempt still shows.
class WrongAnimationAnimationBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _rect;  // what shakes; its own object when absent
    Platform::Vector2 _movement{-28.0f, 0.0f};
    float _duration = 0.06f;
    Platform::Ease _ease = Platform::Ease::OutQuad;
    Platform::Vector2 _movementSecondary{18.0f, 0.0f};
    float _durationReturn = 0.05f;
    Platform::Ease _easeReturn = Platform::Ease::OutQuad;
    // ----

    void Animate(std::function<void()> onComplete = {});
    bool IsAnimating() const { return _tween.IsActive(); }
    // Drops a running shake without its completion and puts the element back.
    void Stop();

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    Platform::RectTransform& Shaken() const;
    Platform::Tween Nudge(Platform::Vector2 offset, float duration, Platform::Ease ease);
    void Flash(std::function<void()> onComplete);

    Platform::Tween _tween;
    Platform::Vector2 _origin;
    Platform::Ref<Platform::Graphic> _flashed;  // the face tinted by a running flash
};

}  // namespace Game::Behaviours
