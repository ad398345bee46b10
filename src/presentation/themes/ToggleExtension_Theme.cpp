/*
 * Keeps a switch's pictures in step with two inputs: the theme and mode, and the toggle's on/off
 * state. SwitchTheme copies the pictures for the current mode into working fields, and UpdateState
 * picks from those fields by state. A flip of the toggle therefore needs no table lookup, while a
 * theme change ends by running UpdateState too.
 */
#include "presentation/themes/ToggleExtension_Theme.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UiTree.h"
#include "presentation/themes/ThemeController.h"

namespace Game::Behaviours {

void ToggleExtension_Theme::OnEnable() {
    if (Platform::Toggle* toggle = _toggle.Get())
        _valueChanged = toggle->onValueChanged.Subscribe(this, &ToggleExtension_Theme::UpdateState);
    if (Controllers::ThemeController* controller = Controllers::ThemeController::Instance())
        SwitchTheme(controller->Theme(), controller->Mode());
    ThemeSwitcherBaseBehaviour::OnEnable();
}

void ToggleExtension_Theme::OnDisable() {
    ThemeSwitcherBaseBehaviour::OnDisable();
    _valueChanged.Disconnect();
}

void ToggleExtension_Theme::SwitchTheme(int themeIndex, Controllers::ThemeMode mode) {
    // Without an entry the working pictures of the last known theme stay in place, and the call
    // below paints them again.
    if (const ToggleThemeIconData* entry = ThemeEntry(_themes, themeIndex)) {
        const bool dark = mode == Controllers::ThemeMode::Dark;
        _handleOnIcon = dark ? entry->HandleOnDark : entry->HandleOnLight;
        _handleOffIcon = dark ? entry->HandleOffDark : entry->HandleOffLight;
        _backgroundOnIcon = dark ? entry->BackgroundOnDark : entry->BackgroundOnLight;
        _backgroundOffIcon = dark ? entry->BackgroundOffDark : entry->BackgroundOffLight;
        // The function icons depend on the mode alone, so they are painted here and UpdateState
        // leaves them untouched.
        if (Platform::Image* icon = _onIcon.Get())
            (dark ? entry->OnFunctionIconDark : entry->OnFunctionIconLight).ApplyTo(*icon);
        if (Platform::Image* icon = _offIcon.Get())
            (dark ? entry->OffFunctionIconDark : entry->OffFunctionIconLight).ApplyTo(*icon);
        _hasLook = true;
    }
    const Platform::Toggle* toggle = _toggle.Get();
    // A missing toggle counts as off.
    UpdateState(toggle && toggle->IsOn());
}

void ToggleExtension_Theme::UpdateState(bool state) {
    // Until a theme has filled the working pictures, the scene's look stays.
    if (!_hasLook) return;
    if (Platform::Image* handle = _handle.Get()) (state ? _handleOnIcon : _handleOffIcon).ApplyTo(*handle);
    if (Platform::Image* background = _background.Get())
        (state ? _backgroundOnIcon : _backgroundOffIcon).ApplyTo(*background);
}

// Points each scene reference at what the clone map gives for it, so a copied switch can work on
// its own toggle and images. A new reference field has to be added here as well.
void ToggleExtension_Theme::RemapReferences(const Platform::CloneMap& map) {
    Platform::UiTree::SetRef(_toggle, map.Map(_toggle.Get()));
    Platform::UiTree::SetRef(_background, map.Map(_background.Get()));
    Platform::UiTree::SetRef(_handle, map.Map(_handle.Get()));
    Platform::UiTree::SetRef(_onIcon, map.Map(_onIcon.Get()));
    Platform::UiTree::SetRef(_offIcon, map.Map(_offIcon.Get()));
}

}  // namespace Game::Behaviours
