/*
 * Turns a star count into a fill fraction and animates the bar towards it, moving the star marker
 * along on each tween update. SetStarCount divides by the maximum that OnEnable computes, so a
 * count set before the first enable takes the reset path. The background sprite depends on both
 * the theme chosen in SetTheme and whether the bar is filled. Separators are rebuilt after each
 * enable.
 */
#include "progress/stars/ProgressBarController.h"

#include <string>

#include "config/Config.h"
#include "framework/extensions/ComponentExtensions.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "presentation/themes/ThemeController.h"

namespace Game::Behaviours {

using Controllers::ThemeController;
using Controllers::ThemeMode;
using Essentials::Extensions::ComponentExtensions;
using Models::Config;

void ProgressBarController::Start() {
    // Only the y of this position is used later: Fill copies it so that the marker keeps its
    // height while x follows the fill.
    if (Platform::GameObject* star = Star.Get()) _starPosition = star->transform().AnchoredPosition();
}

void ProgressBarController::OnEnable() {
    _maximum = Config::LevelMaxStarCount * Config::ChapterLevelCount;
    if (ThemeController* themes = ThemeController::Instance()) {
        _themeConnection =
            themes->Updated.Subscribe([this](int theme, ThemeMode mode) { OnThemeUpdated(theme, mode); });
        SetTheme(themes->Theme(), themes->Mode());
    }
    ComponentExtensions::DoAfterTime(this, 0.0f, [this] { SpawnSeparators(); });
}

void ProgressBarController::OnDisable() {
    _themeConnection.Disconnect();
    // An inactive bar shows where its fill was going.
    if (_tween.IsActive()) _tween.Kill(true);
}

// With a maximum of 24, 6 stars fill the bar to 0.25. Zero stars, or a maximum not yet computed,
// resets it instead.
void ProgressBarController::SetStarCount(int n) {
    _shownStarCount = n;
    if (Platform::Text* text = StarCountText.Get()) text->SetText(std::to_string(n));
    if (n != 0 && _maximum > 0)
        Fill(static_cast<float>(n) / static_cast<float>(_maximum));
    else
        ResetProgressBar();
}

void ProgressBarController::Set(const std::string& stateText) {
    if (Platform::Text* text = StageStateText.Get()) text->SetText(stateText);
}

void ProgressBarController::ShowBackground(bool filled) {
    Platform::Image* background = _background.Get();
    // Until SetTheme has accepted a theme there are no sprites to apply, and the background keeps
    // its scene image.
    if (background && _haveSprites) (filled ? _activeSprite : _defaultSprite).ApplyTo(*background);
}

void ProgressBarController::Fill(float t) {
    // Returns before anything is touched, so a tween already running goes on to its own target.
    if (t < 0.0f || t > 1.0f) return;
    ShowBackground(true);
    if (_tween.IsActive()) {
        // The old tween has to end before the new one is assigned: its OnKill handler clears
        // _tween and would otherwise wipe the new handle.
        _tween.Kill();
        Platform::Log::Info("Tween Killed");
    }
    Platform::Image* inner = _innerImage.Get();
    if (inner == nullptr) return;
    // The callbacks hold Refs and test them on every call, because the tween may still run when
    // the image or the marker is gone.
    Platform::Ref<Platform::Image> innerRef(inner);
    Platform::Ref<Platform::GameObject> starRef(Star.Get());
    const Platform::Vector2 starPosition = _starPosition;
    _tween = Platform::Tweens::Fill(
                 inner, [innerRef] { return innerRef ? innerRef->FillAmount() : 0.0f; },
                 [innerRef](float v) {
                     if (innerRef) innerRef->SetFillAmount(v);
                 },
                 t, FillRate)
                 .SetEase(FillEase)
                 .SetUpdate(true)
                 .OnUpdate([innerRef, starRef, starPosition] {
                     Platform::Image* image = innerRef.Get();
                     Platform::GameObject* star = starRef.Get();
                     if (!image || !star) return;
                     // The moving edge of the fill: an image 400 wide at fill 0.25 puts the marker
                     // at x = 100.
                     const float x = image->transform().Size().x * image->FillAmount();
                     star->transform().SetAnchoredPosition({x, starPosition.y});
                 });
    Platform::Ref<ProgressBarController> self(this);
    _tween.OnKill([self] {
        if (ProgressBarController* bar = self.Get()) bar->_tween = Platform::Tween{};
    });
}

void ProgressBarController::ResetProgressBar() {
    Platform::Log::Info("Reset");
    // Stopped first, or the running tween would keep writing the fill amount after it is set to
    // zero below.
    if (_tween.IsActive()) _tween.Kill();
    if (Platform::GameObject* star = Star.Get()) star->transform().SetAnchoredPosition({0.0f, 0.0f});
    if (Platform::Image* inner = _innerImage.Get()) inner->SetFillAmount(0.0f);
    ShowBackground(false);
}

void ProgressBarController::SetTheme(int themeIndex, ThemeMode mode) {
    // A bad index leaves the sprites of the last accepted theme in use.
    if (themeIndex < 0 || static_cast<size_t>(themeIndex) >= _themes.size()) {
        Platform::Log::Error("The progress bar has no theme " + std::to_string(themeIndex));
        return;
    }
    const ProgressBarTheme& theme = _themes[static_cast<size_t>(themeIndex)];
    const bool dark = mode == ThemeMode::Dark;
    _defaultSprite = dark ? theme.DarkIcon : theme.LightIcon;
    _activeSprite = dark ? theme.FilledIconDark : theme.FilledIconLight;
    _haveSprites = true;
    // Applies the new sprites at once, choosing filled or empty by the last count given to
    // SetStarCount.
    ShowBackground(_shownStarCount > 0);
}

void ProgressBarController::SpawnSeparators() {
    for (auto& separator : _separators) Platform::Destroy(separator.Get());
    _separators.clear();
    const Platform::GameObject* separatorTemplate = _separatorTemplate.Get();
    Platform::Image* background = _background.Get();
    if (separatorTemplate == nullptr || background == nullptr) return;
    const float width = background->transform().Size().x;
    for (int i = 1; i <= _separatorCount; ++i) {
        Platform::GameObject* copy = Platform::Instantiate(*separatorTemplate, &background->gameObject());
        // Lets the template itself stay inactive in the scene.
        copy->SetActive(true);
        // Divides the width into one part more than there are separators: 5 of them on a width of
        // 600 stand at 100, 200, 300, 400 and 500, with none on the ends.
        copy->transform().SetAnchoredPosition(
            {width / static_cast<float>(_separatorCount + 1) * static_cast<float>(i), 0.0f});
        _separators.emplace_back(copy);
    }
}

}  // namespace Game::Behaviours
