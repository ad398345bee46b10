#pragma once

#include <string>

namespace Korvanta::Ad {

// The pieces advertising's log lines are made of.
struct AdLogText {
    // The UTC time of day, "09:00:05".
    static std::string TimeOfDay();
    // "True" or "False".
    static const char* Bool(bool value);
    // Seconds as a short decimal, "12.5".
    static std::string Seconds(double seconds);
};

}  // namespace Korvanta::Ad
