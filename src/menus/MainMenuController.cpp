/*
 * Start decides from one stored flag whether the intro shows, and only a first run binds the Play
 * button. A tap goes through Play, which fixes the slide's two end points; a tween then feeds
 * SlideTo until OnSlideEnded hides the intro. The connection set doubles as the guard against a
 * second slide, so Play does nothing unless Start has bound the button.
 */
#include "menus/MainMenuController.h"

#include <algorithm>

#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

bool MainMenuController::IsFirstRun() {
    return Platform::PlayerPrefs::GetInt(kHasPlayedKey, 0) == 0;
}

void MainMenuController::Start() {
    Platform::GameObject* intro = PlayMenuCanvas.Get();
    if (!IsFirstRun()) {
        if (intro) intro->SetActive(false);
        return;
    }
    if (Platform::Button* play = PlayButton.Get())
        _live += play->onClick.Subscribe(this, &MainMenuController::Play);
    // Written after the check above has read it; from here on IsFirstRun returns false even within
    // this run.
    Platform::PlayerPrefs::SetInt(kHasPlayedKey, 1);
    if (intro) intro->SetActive(true);
}

void MainMenuController::OnDisable() {
    _live.Clear();
    // The tween's callbacks hold this component, so it must not run on after the disable.
    _slide.Kill();
}

void MainMenuController::Play() {
    // One slide: later taps (and Enter) find nothing bound.
    if (!_live.Clear()) return;
    Platform::GameObject* intro = PlayMenuCanvas.Get();
    Platform::GameObject* panel = MenuPanel.Get();
    if (!intro || !panel) return;
    if (Platform::CanvasGroup* group = _inputGroup.Get()) group->SetBlocksRaycasts(false);
    const float width = intro->transform().rect().width;
    _slideStart = panel->transform().OffsetMin();
    // A width of 800 and a start of (0, 0) give an end of (-800, 0); y is kept.
    _slideEnd = {-width, _slideStart.y};
    _slide = Platform::Tweens::Value(0.0f, 1.0f, kSlideDuration, [this](float f) { SlideTo(f); })
                 .SetEase(AnimationEase)
                 .SetUpdate(true)
                 .SetMovement()
                 .OnComplete([this] { OnSlideEnded(); });
}

void MainMenuController::SlideTo(float progress) {
    Platform::GameObject* panel = MenuPanel.Get();
    if (!panel) return;
    const float f = std::clamp(progress, 0.0f, 1.0f);
    const Platform::Vector2 at = _slideStart + (_slideEnd - _slideStart) * f;
    // Both offsets get the same value, so the stretched panel moves without changing size: halfway
    // from 0 to -800, both x are -400.
    panel->transform().SetOffsetMin(at);
    panel->transform().SetOffsetMax(at);
}

// The permission request that follows the slide comes with the device
// services; the intro leaves the panel stack here.
void MainMenuController::OnSlideEnded() {
    if (Platform::GameObject* intro = PlayMenuCanvas.Get()) intro->SetActive(false);
}
