#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace Game::Behaviours {

// Spins its object endlessly while it is active, one full turn clockwise per
// `_duration` seconds of real time, each turn carrying on from the last.
class ChapterLightsAnimationBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    float _duration = 8.0f;
    // ----

    bool IsSpinning() const { return _tween.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Stop();

    Platform::Tween _tween;
};

}  // namespace Game::Behaviours
