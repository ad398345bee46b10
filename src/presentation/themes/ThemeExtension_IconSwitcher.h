/*
 * Declares two switchers that share one image and one icon table, indexed by theme. The base
 * behaviour drives both through SwitchTheme, on enable and on each theme update. The second reuses
 * the first one's icon step and then changes only the alpha of the image's colour.
 */
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "presentation/themes/ThemeIconData.h"
#include "presentation/themes/ThemeSwitcherBaseBehaviour.h"

namespace Game::Behaviours {

// Shows the mode's icon on an image.
class ThemeExtension_IconSwitcher
    : public Platform::Clonable<ThemeExtension_IconSwitcher, ThemeSwitcherBaseBehaviour> {
public:
    // ---- set in the scene ----
    const std::vector<ThemeIconData>& Themes() const { return _themes; }
    void SetThemes(std::vector<ThemeIconData> themes) { _themes = std::move(themes); }
    Platform::Image* GetImage() const { return _image.Get(); }
    void SetImage(Platform::Image* image) { Platform::UiTree::SetRef(_image, image); }
    // ----

    void SwitchTheme(int themeIndex, Controllers::ThemeMode mode) override;
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    // Protected, since the opacity variant needs the same image after the icon has been applied.
    std::vector<ThemeIconData> _themes;
    Platform::Ref<Platform::Image> _image;
};

// The icon switcher that also sets the icon's opacity per mode, keeping its tint.
class ThemeIconSwitcherWithOpacity
    : public Platform::Clonable<ThemeIconSwitcherWithOpacity, ThemeExtension_IconSwitcher> {
public:
    // ---- set in the scene ----
    float LightModeOpacity() const { return _lightModeOpacity; }
    void SetLightModeOpacity(float opacity) { _lightModeOpacity = opacity; }
    float DarkModeOpacity() const { return _darkModeOpacity; }
    void SetDarkModeOpacity(float opacity) { _darkModeOpacity = opacity; }
    // ----

    void SwitchTheme(int themeIndex, Controllers::ThemeMode mode) override;

private:
    // With both values at 1 the icon is fully opaque in either mode. The setters store the number
    // as given, without clamping, and it shows at the next SwitchTheme.
    float _lightModeOpacity = 1.0f;
    float _darkModeOpacity = 1.0f;
};

}  // namespace Game::Behaviours
