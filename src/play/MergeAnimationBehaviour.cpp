/*
 * Plays the pop on a tile that has just taken in another, as a scale tween that runs out and back.
 * The caller's completion runs when the pop ends or is cut short by the next one, but not after
 * Stop.
 */
#include "play/MergeAnimationBehaviour.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "services/haptics/VibrationController.h"

namespace Game::Behaviours {

void MergeAnimationBehaviour::PlayAnimation(std::function<void()> onComplete) {
    if (_tween.IsActive()) _tween.Kill(true);
    _audio.Play();
    if (auto* vibration = Controllers::VibrationController::Instance()) vibration->PlaySelectionHaptic();
    Platform::RectTransform* rect = &transform();
    _tween = Platform::Tween::To([rect] { return rect->LocalScale(); },
                                 [rect](Platform::Vector2 v) { rect->SetLocalScale(v); },
                                 Platform::Vector2{_scaleSize, _scaleSize}, _duration)
                 .SetTarget(this)
                 .SetMovement()
                 .SetEase(_ease)
                 .SetLoops(2, Platform::LoopType::Yoyo)
                 .OnComplete([this, done = std::move(onComplete)] {
                     // Cleared before the callback, so a pop started from within it isn't wiped
                     // afterwards.
                     _tween = {};
                     if (done) done();
                 });
}

void MergeAnimationBehaviour::Stop() {
    if (!_tween.IsActive()) return;
    _tween.Kill(false);
    _tween = {};
    // A pop dropped halfway would leave the tile enlarged, and the next one would start from that
    // scale.
    transform().SetLocalScale({1.0f, 1.0f});
}

}  // namespace Game::Behaviours
