/*
 * Turns a registered default into text, choosing the conversion by the type the variant holds.
 */
#include "platform/remoteconfig/RemoteValue.h"

#include <charconv>

namespace Platform::RemoteConfig {

std::string ToText(const DefaultValue& value) {
    struct Visitor {
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const {
            char buffer[32];
            // Writes the shortest text that reads back as the same double, whatever the locale:
            // 0.25 gives "0.25", 6.0 gives "6".
            const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
            return ec == std::errc() ? std::string(buffer, end) : std::string("0");
        }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace Platform::RemoteConfig
