/*
 * Starts a back-and-forth fade of the image on enabling and kills it on disabling; without an
 * image nothing starts.
 */
#include "presentation/animations/SparklesBlinkingAnimation.h"

#include "platform/ui/UiTree.h"
#include "presentation/animations/TransformTweens.h"

namespace Game::Behaviours {

// _tween is left out, so a clone does not hold its source's running fade.
SparklesBlinkingAnimation::SparklesBlinkingAnimation(const SparklesBlinkingAnimation& other)
    : Clonable(other),
      _image(other._image),
      _opacityRate(other._opacityRate),
      _blinkDuration(other._blinkDuration),
      _ease(other._ease) {}

void SparklesBlinkingAnimation::OnEnable() {
    Platform::Image* image = _image.Get();
    if (!image) return;
    // With the default settings an image at alpha 1 fades to 0.85 in 0.6 s and returns in the next
    // 0.6 s.
    _tween += Game::Presentation::TransformTweens::Fade(*image, _opacityRate, _blinkDuration)
                  .SetEase(_ease)
                  .SetLoops(-1, Platform::LoopType::Yoyo);
}

void SparklesBlinkingAnimation::OnDisable() {
    _tween.Kill();
}

void SparklesBlinkingAnimation::RemapReferences(const Platform::CloneMap& map) {
    Platform::UiTree::SetRef(_image, map.Map(_image.Get()));
}

}  // namespace Game::Behaviours
