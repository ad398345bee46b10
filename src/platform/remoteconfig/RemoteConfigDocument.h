#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/remoteconfig/RemoteValue.h"

namespace Platform::RemoteConfig {

// One fetched configuration: a JSON object whose members are single values
// (numbers, true or false, text), read as text per key. A key of known kind
// must have a value of that kind: a whole number of 32 bits for Integer, a
// number a float can hold for Float, true or false for Boolean, text for
// String. Anything else is refused whole, with one reason, so a broken
// answer never half-applies.
class RemoteConfigDocument {
public:
    static constexpr std::size_t MaxBytes = 1u << 20;

    // The document, or nullopt with the reason (one short sentence) in *error.
    static std::optional<RemoteConfigDocument> Parse(std::string_view body, const ValueKinds& kinds,
                                                     std::string* error = nullptr);

    // Key -> value as text ("6", "0.25", "true", the text itself).
    const std::map<std::string, std::string>& Values() const { return _values; }
    // The document as compact JSON; it parses back to the same values.
    const std::string& Json() const { return _json; }

private:
    std::map<std::string, std::string> _values;
    std::string _json;
};

}  // namespace Platform::RemoteConfig
