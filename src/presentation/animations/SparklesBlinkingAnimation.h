/*
 * Declares a component that holds the settings of an alpha blink together with the tween that
 * plays it. OnEnable reads the settings when it builds the tween, so a value set during a blink
 * takes effect at the next activation.
 */
#pragma once

#include "framework/adjustors/TweenAdjustor.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

// Endless blinking of a sparkle: its alpha swings to the opacity rate and
// back while the component is active.
class SparklesBlinkingAnimation : public Platform::Clonable<SparklesBlinkingAnimation> {
public:
    // ---- set in the scene ----
    Platform::Image* GetImage() const { return _image.Get(); }
    void SetImage(Platform::Image* image) { Platform::UiTree::SetRef(_image, image); }
    float OpacityRate() const { return _opacityRate; }
    // The far end of the swing; the near end is the alpha the image has when the fade starts.
    void SetOpacityRate(float alpha) { _opacityRate = alpha; }
    float BlinkDuration() const { return _blinkDuration; }
    // The time of one swing in one direction, so a full blink takes twice as long.
    void SetBlinkDuration(float seconds) { _blinkDuration = seconds; }
    Platform::Ease GetEase() const { return _ease; }
    void SetEase(Platform::Ease ease) { _ease = ease; }
    // ----

    SparklesBlinkingAnimation() = default;
    SparklesBlinkingAnimation(const SparklesBlinkingAnimation& other);

    bool IsBlinking() const { return _tween.Count() > 0; }

    // Redirects _image through the map, so that a clone can blink its own image instead of its
    // source's.
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::Image> _image;
    float _opacityRate = 0.85f;
    float _blinkDuration = 0.6f;
    Platform::Ease _ease = Platform::Ease::InOutSine;
    Generics::Adjustors::TweenAdjustor _tween;
};

}  // namespace Game::Behaviours
