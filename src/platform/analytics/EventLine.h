#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsParameter.h"

namespace Platform::Analytics {

using SystemTime = std::chrono::system_clock::time_point;

// "2024-05-01T12:00:00.123Z": UTC, to the millisecond.
std::string UtcTimestamp(SystemTime time);

// {"time":"...","name":"...","params":{...}} with the parameters in the order
// given (a repeated name keeps the place of its first use and its last value).
// Text that is not UTF-8 is written with replacement characters.
std::string NamedEventLine(SystemTime time, std::string_view name, std::span<const Parameter> parameters);

}  // namespace Platform::Analytics
