#pragma once

#include <cstdint>
#include <string>

namespace Game::Models {

// Where the remote configuration got a value from: the service's own empty
// value, a default the game registered, or data fetched from the server.
enum class ConfigValueSource { StaticValue = 0, DefaultValue = 1, RemoteValue = 2 };

// "StaticValue", "DefaultValue", "RemoteValue".
std::string ToString(ConfigValueSource source);

// One value as the remote configuration hands it over: its text and its
// source, readable as a 64-bit integer, a double, a bool or a string. Text
// that does not read as the asked type gives 0, 0.0 or false, which is also
// what a value without data (a key never fetched nor registered) gives.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string data, ConfigValueSource source) : _data(std::move(data)), _source(source) {}

    ConfigValueSource Source() const { return _source; }
    const std::string& Data() const { return _data; }

    // Whole numbers as written; decimals truncated toward zero; out of range: 0.
    int64_t LongValue() const;
    double DoubleValue() const;
    // "1", "true", "t", "yes", "y", "on" in any case.
    bool BooleanValue() const;
    const std::string& StringValue() const { return _data; }

private:
    std::string _data;
    ConfigValueSource _source = ConfigValueSource::StaticValue;
};

}  // namespace Game::Models
