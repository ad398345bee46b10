/*
 * Paints the board's highlights and accent graphics in the colour of the mode being played.
 * Enabling subscribes to level and theme updates, and both handlers lead to Apply, which reads the
 * current state afresh instead of using the event arguments.
 */
#include "play/ModeAccentBehaviour.h"

#include "platform/ui/Graphic.h"
#include "play/LevelEntity.h"
#include "presentation/themes/HighlightBehaviour.h"
#include "presentation/themes/Palette.h"
#include "presentation/themes/ThemeController.h"

namespace Game::Behaviours {

using Presentation::Palette;

void ModeAccentBehaviour::OnEnable() {
    if (LevelEntity* level = _level.Get())
        _live += level->Updated.Subscribe(this, &ModeAccentBehaviour::OnLevelUpdated);
    if (auto* theme = Controllers::ThemeController::Instance())
        _live += theme->Updated.Subscribe(this, &ModeAccentBehaviour::OnThemeUpdated);
    // Catches up with level or theme changes that came while the component was disabled.
    Apply();
}

void ModeAccentBehaviour::OnDisable() {
    _live.Clear();
}

void ModeAccentBehaviour::OnLevelUpdated(bool) {
    Apply();
}
void ModeAccentBehaviour::OnThemeUpdated(int, Controllers::ThemeMode) {
    Apply();
}

void ModeAccentBehaviour::Apply() {
    const LevelEntity* level = _level.Get();
    // Without a level or its data the Classic accent is used; without a theme controller, theme 0
    // in the light look.
    const GameMode gameMode = level && level->Data() ? level->Data()->Mode : GameMode::Classic;
    const auto* theme = Controllers::ThemeController::Instance();
    const int index = theme ? theme->Theme() : 0;
    const Controllers::ThemeMode mode = theme ? theme->Mode() : Controllers::ThemeMode::Light;
    const Platform::Color accent = Palette::Get(Palette::Accent(gameMode), mode, index);
    for (const auto& ref : _highlights) {
        HighlightBehaviour* highlight = ref.Get();
        if (!highlight) continue;
        // The list is edited as a copy, so the new paint reaches the highlight only through
        // SetThemes.
        std::vector<HighlightableThemeIconData> themes = highlight->Themes();
        for (auto& entry : themes) entry.HighlightedIcon.Paint = accent;
        highlight->SetThemes(std::move(themes));
        highlight->SwitchTheme(index, mode);
    }
    // Only the hue changes: each graphic keeps the alpha it has now.
    for (const auto& ref : _accentGraphics)
        if (Platform::Graphic* graphic = ref.Get()) graphic->SetColor(accent.WithAlpha(graphic->Alpha()));
}

}  // namespace Game::Behaviours
