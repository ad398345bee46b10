/*
 * Formats times, flags and durations as short text for the ad log lines.
 */
#include "ads/AdLogText.h"

#include <chrono>
#include <cstdio>

#include "record/AppData.h"

namespace Korvanta::Ad {

std::string AdLogText::TimeOfDay() {
    const auto now = Essentials::Controllers::AppData::UtcNow();
    // Taking away the start of the day leaves the time since midnight, in UTC.
    const std::chrono::hh_mm_ss time{now - std::chrono::floor<std::chrono::days>(now)};
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
    return text;
}

const char* AdLogText::Bool(bool value) {
    return value ? "True" : "False";
}

std::string AdLogText::Seconds(double seconds) {
    char text[32];
    // Six significant digits without trailing zeros: 12.3456789 gives 12.3457, and 5.0 gives 5.
    std::snprintf(text, sizeof text, "%.6g", seconds);
    return text;
}

}  // namespace Korvanta::Ad
