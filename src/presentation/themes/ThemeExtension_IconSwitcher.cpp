/*
 * Puts the icon of the current theme and mode on an image, and in the derived class sets the
 * image's opacity as well. A missing table entry or image leaves the picture as it is.
 */
#include "presentation/themes/ThemeExtension_IconSwitcher.h"

#include "framework/extensions/ColorExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiTree.h"

namespace Game::Behaviours {

void ThemeExtension_IconSwitcher::SwitchTheme(int themeIndex, Controllers::ThemeMode mode) {
    const ThemeIconData* entry = ThemeEntry(_themes, themeIndex);
    Platform::Image* image = _image.Get();
    if (!entry || !image) return;
    (mode == Controllers::ThemeMode::Dark ? entry->DarkIcon : entry->LightIcon).ApplyTo(*image);
}

void ThemeExtension_IconSwitcher::RemapReferences(const Platform::CloneMap& map) {
    Platform::UiTree::SetRef(_image, map.Map(_image.Get()));
}

void ThemeIconSwitcherWithOpacity::SwitchTheme(int themeIndex, Controllers::ThemeMode mode) {
    // The icon goes first: its paint, if it has one, replaces the image's whole colour, and would
    // overwrite an opacity set earlier.
    ThemeExtension_IconSwitcher::SwitchTheme(themeIndex, mode);
    Platform::Image* image = _image.Get();
    if (!image) return;
    const float opacity = mode == Controllers::ThemeMode::Dark ? _darkModeOpacity : _lightModeOpacity;
    image->SetColor(Essentials::Extensions::ColorExtensions::Alpha(image->GetColor(), opacity));
}

}  // namespace Game::Behaviours
