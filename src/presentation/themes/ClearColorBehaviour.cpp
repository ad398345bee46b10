/*
 * Blends the window's clear colour from the palette's background and scrim. Theme switches store
 * the look and backdrop changes reuse it; both go through Apply, which starts again from the
 * background, so repeated calls do not darken it further.
 */
#include "presentation/themes/ClearColorBehaviour.h"

#include "platform/ui/UiSystem.h"
#include "presentation/themes/Palette.h"
#include "presentation/themes/ScrimBehaviour.h"

namespace Game::Behaviours {

using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;

void ClearColorBehaviour::OnEnable() {
    _live += ScrimBehaviour::Changed.Subscribe([this] { Apply(); });
    ThemeSwitcherBaseBehaviour::OnEnable();
    // Backdrops may have come or gone while this was unsubscribed.
    Apply();
}

void ClearColorBehaviour::OnDisable() {
    _live.Clear();
    ThemeSwitcherBaseBehaviour::OnDisable();
}

void ClearColorBehaviour::SwitchTheme(int themeIndex, Controllers::ThemeMode mode) {
    _theme = themeIndex;
    _mode = mode;
    Apply();
}

void ClearColorBehaviour::Apply() {
    Platform::UiSystem* ui = Platform::UiSystem::Current();
    if (!ui) return;
    Platform::Color clear = Palette::Get(PaletteToken::Background, _mode, _theme);
    if (ScrimBehaviour::ShownCount() > 0) {
        // The backdrops are drawn over the screen one on another; the bars take as many.
        const Platform::Color scrim = Palette::Get(PaletteToken::Scrim, _mode, _theme);
        // Each pass keeps 1 - alpha of the colour so far: at alpha 0.4, two backdrops leave 0.6 *
        // 0.6 = 0.36 of the background.
        for (int i = 0; i < ScrimBehaviour::ShownCount(); ++i)
            clear = Platform::Color::Lerp(clear, scrim.WithAlpha(1.0f), scrim.a);
    }
    ui->SetClearColor(clear.WithAlpha(1.0f));
}

}  // namespace Game::Behaviours
