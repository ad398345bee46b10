#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "presentation/themes/Palette.h"
#include "presentation/themes/ThemeExtension_ColorSwitcher.h"

namespace App {

// Paints a graphic with a palette role, now in the light look and from then
// on in whatever mode the theme controller announces.
inline void Paint(Platform::Graphic& graphic, Game::Presentation::PaletteToken token) {
    using Game::Presentation::Palette;
    graphic.SetColor(Palette::Get(token, Game::Controllers::ThemeMode::Light));
    auto* switcher = graphic.gameObject().AddComponent<Game::Behaviours::ThemeExtension_ColorSwitcher>();
    switcher->SetThemes(Palette::Themes(token));
    switcher->SetGraphic(&graphic);
}

}  // namespace App
