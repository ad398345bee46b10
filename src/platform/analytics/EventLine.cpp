/*
 * Writes one event as a single JSON object with its UTC time, name and params, without a newline
 * at the end. NamedEventLine appends everything to one string and hands names and values to
 * JsonText for writing.
 */
#include "platform/analytics/EventLine.h"

#include <time.h>

#include <cstdio>
#include <type_traits>

#include "platform/analytics/JsonText.h"

namespace Platform::Analytics {

std::string UtcTimestamp(SystemTime time) {
    using namespace std::chrono;
    const auto milliseconds = floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
    auto seconds = static_cast<time_t>(milliseconds / 1000);
    int rest = static_cast<int>(milliseconds % 1000);
    // Division truncates towards zero, so times before 1970 need a correction: -1 ms gives 0 s and
    // a rest of -1, which becomes -1 s and 999 ms, or 23:59:59.999 of the day before.
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    tm parts{};
    // Fills the local parts, where plain gmtime would use a buffer shared between threads.
    gmtime_r(&seconds, &parts);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, rest);
    return text;
}

std::string NamedEventLine(SystemTime time, std::string_view name, std::span<const Parameter> parameters) {
    std::string line;
    line.reserve(96 + 32 * parameters.size());
    line += "{\"time\":\"";
    line += UtcTimestamp(time);
    line += "\",\"name\":";
    JsonText::AppendString(line, name);
    line += ",\"params\":{";
    bool first = true;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // A name given again is written once, where it first came, with the last value given.
        bool seen = false;
        // For a=1, b=2, a=3 the output is {"a":3,"b":2}: the first a looks ahead and takes the 3,
        // and the second is skipped. Both scans make the cost quadratic in the number of
        // parameters.
        for (std::size_t j = 0; j < i && !seen; ++j) seen = parameters[j].name == parameters[i].name;
        if (seen) continue;
        const Parameter* last = &parameters[i];
        for (std::size_t j = i + 1; j < parameters.size(); ++j)
            if (parameters[j].name == parameters[i].name) last = &parameters[j];
        if (!first) line.push_back(',');
        first = false;
        JsonText::AppendString(line, parameters[i].name);
        line.push_back(':');
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // Chosen at compile time for each type of the variant; a type added there would
                // fall through to the text branch.
                if constexpr (std::is_same_v<T, std::int64_t>)
                    JsonText::AppendInteger(line, value);
                else if constexpr (std::is_same_v<T, double>)
                    JsonText::AppendNumber(line, value);
                else
                    JsonText::AppendString(line, value);
            },
            last->value);
    }
    line += "}}";
    return line;
}

}  // namespace Platform::Analytics
