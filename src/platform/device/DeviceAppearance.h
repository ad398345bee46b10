#pragma once

#include <string_view>

namespace Platform {

// The device's light or dark appearance, numbered as the dark-mode query reports it.
enum class Appearance {
    Unspecified = 0,
    Light = 1,
    Dark = 2,
};

// "Unspecified", "Light" or "Dark".
std::string_view AppearanceName(Appearance appearance);

// A desktop has no system-wide appearance we can rely on, so the player (or a
// test) states it in NUMORA_APPEARANCE: "light" or "dark"; anything else, or
// nothing, is unspecified.
class DeviceAppearance {
public:
    static constexpr const char* kVariable = "NUMORA_APPEARANCE";

    static Appearance Query();
    // The reading of one value of the variable; case and surrounding blanks do not matter.
    static Appearance FromText(std::string_view text);
};

}  // namespace Platform
