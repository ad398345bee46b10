/*
 * Recolours one graphic from its theme table, leaving it as it is when the entry or the graphic is
 * missing.
 */
#include "presentation/themes/ThemeExtension_ColorSwitcher.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

void ThemeExtension_ColorSwitcher::SwitchTheme(int themeIndex, Controllers::ThemeMode mode) {
    const ThemeColorData* entry = ThemeEntry(_themes, themeIndex);
    Platform::Graphic* graphic = _graphic.Get();
    if (!entry || !graphic) return;
    // Sets the whole colour, alpha included, so a faded graphic takes the entry's alpha again.
    graphic->SetColor(mode == Controllers::ThemeMode::Dark ? entry->DarkColor : entry->LightColor);
}

void ThemeExtension_ColorSwitcher::RemapReferences(const Platform::CloneMap& map) {
    Platform::UiTree::SetRef(_graphic, map.Map(_graphic.Get()));
}

}  // namespace Game::Behaviours
