/*
 * Declares a themed switch that listens to two sources: the theme updates handled by its base
 * class and the value changes of its toggle. The scene supplies the references and a table of
 * pictures indexed by theme. From that table it keeps a small working set for the current mode,
 * which is what a change of state draws from.
 */
#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTree.h"
#include "presentation/themes/ThemeSwitcherBaseBehaviour.h"
#include "presentation/themes/ToggleThemeIconData.h"

namespace Game::Behaviours {

// Dresses a two-state switch: track and knob by state and mode, and the two
// function icons by mode.
class ToggleExtension_Theme : public Platform::Clonable<ToggleExtension_Theme, ThemeSwitcherBaseBehaviour> {
public:
    // ---- set in the scene ----
    Platform::Toggle* GetToggle() const { return _toggle.Get(); }
    void SetToggle(Platform::Toggle* toggle) { Platform::UiTree::SetRef(_toggle, toggle); }
    Platform::Image* Background() const { return _background.Get(); }
    void SetBackground(Platform::Image* image) { Platform::UiTree::SetRef(_background, image); }
    Platform::Image* Handle() const { return _handle.Get(); }
    void SetHandle(Platform::Image* image) { Platform::UiTree::SetRef(_handle, image); }
    Platform::Image* OnIcon() const { return _onIcon.Get(); }  // optional
    void SetOnIcon(Platform::Image* image) { Platform::UiTree::SetRef(_onIcon, image); }
    Platform::Image* OffIcon() const { return _offIcon.Get(); }  // optional
    void SetOffIcon(Platform::Image* image) { Platform::UiTree::SetRef(_offIcon, image); }
    const std::vector<ToggleThemeIconData>& Themes() const { return _themes; }
    void SetThemes(std::vector<ToggleThemeIconData> themes) { _themes = std::move(themes); }
    // ----

    void SwitchTheme(int themeIndex, Controllers::ThemeMode mode) override;
    // Handler for the toggle's value change, also called at the end of SwitchTheme. It does
    // nothing until a theme entry has been found once.
    void UpdateState(bool state);
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::Toggle> _toggle;
    Platform::Ref<Platform::Image> _background;
    Platform::Ref<Platform::Image> _handle;
    Platform::Ref<Platform::Image> _onIcon;
    Platform::Ref<Platform::Image> _offIcon;
    std::vector<ToggleThemeIconData> _themes;

    // Working copies for the current mode, filled by SwitchTheme. They are copies, so replacing
    // the table with SetThemes changes nothing on screen until the next SwitchTheme.
    ThemeSprite _handleOnIcon;
    ThemeSprite _handleOffIcon;
    ThemeSprite _backgroundOnIcon;
    ThemeSprite _backgroundOffIcon;
    // Set once the working copies hold real pictures, and not cleared afterwards, so an unknown
    // theme later keeps the last look.
    bool _hasLook = false;
    Platform::ScopedConnection _valueChanged;
};

}  // namespace Game::Behaviours
