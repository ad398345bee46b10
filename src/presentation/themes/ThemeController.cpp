/*
 * Loads the palette index and display mode from the preferences, with the device's appearance as
 * the fallback mode, and announces them through Updated. The setters change the field and the
 * preference before raising the event, so listeners find the new value in both.
 */
#include "presentation/themes/ThemeController.h"

#include <string>

#include "platform/device/DeviceAppearance.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Game::Controllers {
namespace {

#if defined(__APPLE__) && TARGET_OS_IOS
constexpr bool kIos = true;
#else
// macOS also defines __APPLE__ but has TARGET_OS_IOS as 0, so it lands here.
constexpr bool kIos = false;
#endif

int StoredValue(ThemeMode mode) {
    return mode == ThemeMode::Dark ? 1 : 0;
}

}  // namespace

void ThemeController::OnEnable() {
    _theme = Platform::PlayerPrefs::GetInt(kThemeKey, 0);
    const ThemeMode deviceDefault = GetDefaultMode();
    // The fallback is worked out before the lookup, so the device is queried and logged even when
    // a mode is stored. Any stored value other than 0 reads as dark.
    const int stored = Platform::PlayerPrefs::GetInt(kThemeModeKey, StoredValue(deviceDefault));
    _mode = stored != 0 ? ThemeMode::Dark : ThemeMode::Light;
    Updated.Raise(_theme, _mode);
}

void ThemeController::SetTheme(int theme) {
    _theme = theme;
    Platform::PlayerPrefs::SetInt(kThemeKey, _theme);
    Updated.Raise(_theme, _mode);
}

void ThemeController::SetMode(ThemeMode mode) {
    _mode = mode;
    Platform::PlayerPrefs::SetInt(kThemeModeKey, StoredValue(_mode));
    Updated.Raise(_theme, _mode);
}

ThemeMode ThemeController::GetDefaultMode() const {
    const Platform::Appearance appearance = Platform::DeviceAppearance::Query();
    Platform::Log::Info("DarkMode State: " + std::string(Platform::AppearanceName(appearance)));
    switch (appearance) {
        case Platform::Appearance::Light:
            return ThemeMode::Light;
        case Platform::Appearance::Dark:
            return ThemeMode::Dark;
        case Platform::Appearance::Unspecified:
            break;
    }
    // Reached when the device states no preference: light on iOS, dark elsewhere.
    return kIos ? ThemeMode::Light : ThemeMode::Dark;
}

}  // namespace Game::Controllers
