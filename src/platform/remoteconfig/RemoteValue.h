#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Platform::RemoteConfig {

// Where a value comes from: the service's own empty value, a default the app
// registered, or data fetched from the server and activated.
enum class ValueSource { Static = 0, Default = 1, Remote = 2 };

// A value as the service hands it over: its text and its source. A key with
// neither fetched data nor a registered default reads as empty text.
struct RemoteValue {
    std::string data;
    ValueSource source = ValueSource::Static;
};

// A default the app registers: a whole number, a real number, a switch or text.
using DefaultValue = std::variant<std::int64_t, double, bool, std::string>;

// The type the app reads a key as. A fetched document that gives a key of
// known kind a value of another type is refused whole.
enum class ValueKind { Integer, Float, Boolean, String };
using ValueKinds = std::map<std::string, ValueKind, std::less<>>;

// The text a default is kept as: "42", "0.25", "true", or the text itself.
std::string ToText(const DefaultValue& value);

}  // namespace Platform::RemoteConfig
