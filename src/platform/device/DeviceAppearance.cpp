/*
 * Reads the appearance from an environment variable, trimming and lowercasing the value before it
 * is compared, so " Dark " gives Dark.
 */
#include "platform/device/DeviceAppearance.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace Platform {

std::string_view AppearanceName(Appearance appearance) {
    switch (appearance) {
        case Appearance::Light:
            return "Light";
        case Appearance::Dark:
            return "Dark";
        case Appearance::Unspecified:
            break;
    }
    // Also reached by a value outside the enum, so the result is never empty.
    return "Unspecified";
}

Appearance DeviceAppearance::FromText(std::string_view text) {
    // isspace and tolower are undefined for negative values, which a plain char above 0x7F can be,
    // hence the casts.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "light") return Appearance::Light;
    if (lower == "dark") return Appearance::Dark;
    return Appearance::Unspecified;
}

Appearance DeviceAppearance::Query() {
    const char* value = std::getenv(kVariable);
    return value ? FromText(value) : Appearance::Unspecified;
}

}  // namespace Platform
