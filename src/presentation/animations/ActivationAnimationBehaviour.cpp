/*
 * Runs a panel's open and close as scale tweens that share one handle, so starting either replaces
 * the other. Open activates the object, which may call OnEnable in the middle of it; _opening
 * tells that callback not to start a second pop. Close deactivates the object only when its tween
 * completes, and the caller's callback runs last in both directions.
 */
#include "presentation/animations/ActivationAnimationBehaviour.h"

#include "platform/ui/UiTree.h"
#include "presentation/animations/TransformTweens.h"

namespace Game::Behaviours {

using Game::Presentation::TransformTweens;

// Copies the settings but not _tween or _opening, so a clone starts idle and holds no handle to
// its source's running tween.
ActivationAnimationBehaviour::ActivationAnimationBehaviour(const ActivationAnimationBehaviour& other)
    : Clonable(other),
      _background(other._background),
      _easeClose(other._easeClose),
      _easeOpen(other._easeOpen),
      _startingScale(other._startingScale),
      _endScale(other._endScale),
      _animationDuration(other._animationDuration),
      _ignoreTimescale(other._ignoreTimescale) {}

void ActivationAnimationBehaviour::OnEnable() {
    // Open activates the object itself; that activation is the same pop.
    if (!_opening) Open();
}

void ActivationAnimationBehaviour::OnDisable() {
    StopTween();
}

// A close started on an inactive panel runs without OnDisable to stop it.
void ActivationAnimationBehaviour::OnDestroy() {
    StopTween();
}

void ActivationAnimationBehaviour::Open(std::function<void()> onComplete) {
    Platform::GameObject& self = gameObject();
    // Set before the activation, so an inactive panel does not first appear at its old size.
    self.transform().SetLocalScale({_startingScale, _startingScale});
    if (Platform::GameObject* background = _background.Get()) background->SetActive(true);
    _opening = true;
    self.SetActive(true);
    _opening = false;
    // A running close (or an earlier open) would otherwise finish after this one.
    StopTween();
    _tween = TransformTweens::Scale(self, _endScale, _animationDuration)
                 .SetEase(_easeOpen)
                 .SetUpdate(_ignoreTimescale)
                 .OnComplete([this, onComplete = std::move(onComplete)] {
                     _tween = {};
                     if (onComplete) onComplete();
                 });
}

void ActivationAnimationBehaviour::Close(std::function<void()> onComplete) {
    if (Platform::GameObject* background = _background.Get()) background->SetActive(false);
    StopTween();
    _tween = TransformTweens::Scale(gameObject(), _startingScale, _animationDuration)
                 .SetEase(_easeClose)
                 .SetUpdate(_ignoreTimescale)
                 .OnComplete([this, onComplete = std::move(onComplete)] {
                     // Emptied first, because SetActive(false) can run OnDisable, whose StopTween
                     // would otherwise kill the tween that is just completing.
                     _tween = {};
                     gameObject().SetActive(false);
                     if (onComplete) onComplete();
                 });
}

void ActivationAnimationBehaviour::StopTween() {
    Platform::Tween running = _tween;
    _tween = {};
    running.Kill(false);
}

void ActivationAnimationBehaviour::RemapReferences(const Platform::CloneMap& map) {
    Platform::UiTree::SetRef(_background, map.Map(_background.Get()));
}

}  // namespace Game::Behaviours
