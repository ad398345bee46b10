#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "play/AudioCue.h"

namespace Game::Behaviours {

// The pop of a tile that receives a merge: sound, a selection haptic when
// allowed, a scale to the peak and back.
class MergeAnimationBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    float _scaleSize = 1.15f;  // scale at the peak
    float _duration = 0.1f;    // each way
    Platform::Ease _ease = Platform::Ease::OutQuad;
    AudioCue _audio{nullptr, Platform::ClipId::Merge};
    // ----

    // A pop still running completes first, so its completion is never lost.
    void PlayAnimation(std::function<void()> onComplete);
    bool IsPlaying() const { return _tween.IsActive(); }
    // Drops a running pop without its completion and puts the scale back.
    void Stop();

protected:
    void OnDestroy() override { Stop(); }

private:
    Platform::Tween _tween;
};

}  // namespace Game::Behaviours
