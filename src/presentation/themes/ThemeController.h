#pragma once

#include <set>

#include "framework/utilities/SingletonBehaviour.h"
#include "platform/engine/Event.h"
#include "presentation/themes/ThemeMode.h"

namespace Game::Controllers {

// Holds the palette index and the display mode, keeps them in the preference
// store and tells the themed components. Until the player picks a mode, every
// launch follows the device's appearance (the default is never written back).
class ThemeController : public Essentials::Utilities::SingletonBehaviour<ThemeController> {
public:
    static constexpr const char* kThemeKey = "Theme";
    static constexpr const char* kThemeModeKey = "ThemeMode";

    // (theme, mode) after every change, and each time the controller becomes active.
    Platform::Event<int, ThemeMode> Updated;

    int Theme() const { return _theme; }
    ThemeMode Mode() const { return _mode; }

    void SetTheme(int theme);
    void SetMode(ThemeMode mode);

    // The mode the device asks for; logs what the appearance query answered.
    ThemeMode GetDefaultMode() const;

    // True the first time in this run an element finds no look for `theme`.
    bool FirstReportOfMissingTheme(int theme) { return _missingThemesReported.insert(theme).second; }

protected:
    void OnEnable() override;

private:
    int _theme = 0;
    std::set<int> _missingThemesReported;
    ThemeMode _mode = ThemeMode::Light;
};

}  // namespace Game::Controllers
