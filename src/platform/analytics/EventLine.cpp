#include "platform/analytics/EventLine.h"

#include <time.h>

#include <cstdio>

#include <nlohmann/json.hpp>

namespace Platform::Analytics {

std::string UtcTimestamp(SystemTime time) {
    using namespace std::chrono;
    const auto milliseconds = floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
    auto seconds = static_cast<time_t>(milliseconds / 1000);
    int rest = static_cast<int>(milliseconds % 1000);
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    tm parts{};
    gmtime_r(&seconds, &parts);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, rest);
    return text;
}

std::string NamedEventLine(SystemTime time, std::string_view name, std::span<const Parameter> parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["time"] = UtcTimestamp(time);
    line["name"] = name;
    line["params"] = std::move(params);
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Platform::Analytics
