#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace Platform

// The first-run intro. On the first run ("hasplayed" 0 or absent) it shows
// the intro and marks it seen at once, so no later run shows it even if Play
// was never tapped; on every later run it hides it. Play slides the intro's
// panel off to the left, letting touches through to the game beneath from
// the tap on, and closes the intro when the slide ends.
class MainMenuController : public Platform::Component {
public:
    static constexpr const char* kHasPlayedKey = "hasplayed";
    static constexpr float kSlideDuration = 0.3f;  // unscaled seconds

    // ---- set in the scene ----
    Platform::Ease AnimationEase = Platform::Ease::InOutCubic;
    Platform::Ref<Platform::Button> PlayButton;
    Platform::Ref<Platform::GameObject> PlayMenuCanvas;  // the intro
    Platform::Ref<Platform::GameObject> MenuPanel;       // slides; stretched over the intro
    Platform::Ref<Platform::CanvasGroup> _inputGroup;    // the intro's; may be absent
    // ----

    void Play();

    // Whether the intro is still to be shown on this install.
    static bool IsFirstRun();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void SlideTo(float progress);
    void OnSlideEnded();

    Platform::ConnectionSet _live;
    Platform::Tween _slide;
    Platform::Vector2 _slideStart;
    Platform::Vector2 _slideEnd;
};
