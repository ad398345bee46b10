/*
 * Keeps a table of light and dark colours for one graphic, with the theme index as the position in
 * the table. The base class calls SwitchTheme when the component is enabled and again on each
 * theme update. Because entries are found by position, the order of the table must follow the
 * theme indices.
 */
#pragma once

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "presentation/themes/ThemeColorData.h"
#include "presentation/themes/ThemeSwitcherBaseBehaviour.h"

namespace Game::Behaviours {

// Paints one coloured element (image, text, blocker) in the mode's colour.
class ThemeExtension_ColorSwitcher
    : public Platform::Clonable<ThemeExtension_ColorSwitcher, ThemeSwitcherBaseBehaviour> {
public:
    // ---- set in the scene ----
    const std::vector<ThemeColorData>& Themes() const { return _themes; }
    void SetThemes(std::vector<ThemeColorData> themes) { _themes = std::move(themes); }
    Platform::Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Platform::Graphic* graphic) { Platform::UiTree::SetRef(_graphic, graphic); }
    // ----

    void SwitchTheme(int themeIndex, Controllers::ThemeMode mode) override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    std::vector<ThemeColorData> _themes;
    Platform::Ref<Platform::Graphic> _graphic;
};

}  // namespace Game::Behaviours
