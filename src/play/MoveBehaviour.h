#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Game::Behaviours {

class DigitElement;

// Slides a tile to a point of its parent.
class MoveBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<DigitElement> _digitElement;  // the tile it moves; its own object when absent
    float _duration = 0.2f;
    Platform::Ease _ease = Platform::Ease::InOutCubic;
    // ----

    // Tweens the tile's anchored position to `point` (scaled time), then runs
    // onComplete. A slide still running is dropped without its completion.
    void Move(Platform::Vector2 point, std::function<void()> onComplete);
    bool IsMoving() const { return _tween.IsActive(); }
    // Drops a running slide where it is, without its completion.
    void Stop();

protected:
    void OnDestroy() override { Stop(); }

private:
    Platform::RectTransform& Moved() const;

    Platform::Tween _tween;
};

}  // namespace Game::Behaviours
