#pragma once

#include <string_view>

namespace Game::Controllers {

// The display mode the player switches in the settings.
enum class ThemeMode { Light = 0, Dark = 1 };

inline std::string_view ToString(ThemeMode mode) {
    return mode == ThemeMode::Dark ? "Dark" : "Light";
}

}  // namespace Game::Controllers
