/*
 * Starts an endless rotation when the object is enabled and kills it on disable or destroy. A
 * duration of zero or less leaves the object still at angle zero.
 */
#include "progress/map/ChapterLightsAnimationBehaviour.h"

#include "platform/engine/GameObject.h"
#include "presentation/animations/TransformTweens.h"

namespace Game::Behaviours {

void ChapterLightsAnimationBehaviour::OnEnable() {
    Stop();
    // A killed spin leaves the object at whatever angle it had reached, so each start resets it.
    gameObject().transform().SetLocalRotation(0.0f);
    if (_duration <= 0.0f) return;
    // Positive angles turn counter-clockwise on screen.
    _tween = Presentation::TransformTweens::Rotate(gameObject(), -360.0f, _duration)
                 .SetEase(Platform::Ease::Linear)
                 .SetLoops(-1, Platform::LoopType::Incremental)
                 .SetUpdate(true);
}

void ChapterLightsAnimationBehaviour::OnDisable() {
    Stop();
}

void ChapterLightsAnimationBehaviour::OnDestroy() {
    Stop();
}

void ChapterLightsAnimationBehaviour::Stop() {
    Platform::Tween running = _tween;
    _tween = {};
    running.Kill(false);
}

}  // namespace Game::Behaviours
