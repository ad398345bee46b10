/*
 * Reads the stored text of a configuration value as an integer, a double or a bool, parsing again
 * on each call and falling back to zero or false when the text does not fit.
 */
#include "config/RemoteConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Game::Models {
namespace {

// Succeeds only when the whole text is a number. On failure `out` may still have changed ("1.5s"
// leaves 1.5 there), so callers must check the result first.
bool ParseDouble(const std::string& text, double& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;  // from_chars takes no plus sign
    auto [end, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && end == last && first != last;
}

}  // namespace

std::string ToString(ConfigValueSource source) {
    switch (source) {
        case ConfigValueSource::StaticValue:
            return "StaticValue";
        case ConfigValueSource::DefaultValue:
            return "DefaultValue";
        case ConfigValueSource::RemoteValue:
            return "RemoteValue";
    }
    return std::to_string(static_cast<int>(source));
}

int64_t RemoteConfigValue::LongValue() const {
    const char* first = _data.data();
    const char* last = first + _data.size();
    if (first != last && *first == '+') ++first;
    int64_t whole = 0;
    auto [end, ec] = std::from_chars(first, last, whole);
    // Whole numbers return here without passing through a double, which would lose digits above
    // 2^53. "2.9" stops at the point and goes on to the double path, giving 2.
    if (ec == std::errc() && end == last) return whole;
    double real = 0.0;
    // 2^63 itself does not fit, hence the strict upper bound.
    if (ParseDouble(_data, real) && std::isfinite(real) && real > -9223372036854775808.0 &&
        real < 9223372036854775808.0)
        return static_cast<int64_t>(real);
    return 0;
}

double RemoteConfigValue::DoubleValue() const {
    double real = 0.0;
    return ParseDouble(_data, real) ? real : 0.0;
}

bool RemoteConfigValue::BooleanValue() const {
    std::string lower = _data;
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

}  // namespace Game::Models
