/*
 * Recolours a star row when the theme changes: the lit sprite's paint is replaced, then the images
 * now showing that sprite's shape are tinted to match.
 */
#include "progress/stars/StarPaintBehaviour.h"

#include "progress/stars/StarLightingBehaviour.h"

namespace Game::Behaviours {

void StarPaintBehaviour::SwitchTheme(int themeIndex, Controllers::ThemeMode mode) {
    StarLightingBehaviour* lighting = _lighting.Get();
    const ThemeColorData* colors = ThemeEntry(_themes, themeIndex);
    // Without a lighting component or a palette entry, the row keeps its paint.
    if (!lighting || !colors) return;
    const Platform::Color paint =
        mode == Controllers::ThemeMode::Dark ? colors->DarkColor : colors->LightColor;
    lighting->_activeSprite.Paint = paint;
    for (const Platform::Ref<Platform::Image>& star : lighting->_stars)
        if (Platform::Image* image = star.Get(); image && image->GetSprite() == lighting->_activeSprite.Shape)
            image->SetColor(paint);
}

}  // namespace Game::Behaviours
