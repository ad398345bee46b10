/*
 * Turns JSON text into ad pacing settings, all or nothing. Parse reads the known members through
 * ReadBool and ReadInt, which leave a field at its default when the member is missing or null and
 * throw when it has the wrong kind. What these helpers or the JSON library throw ends in Parse's
 * one catch block, which turns it into an empty result and a message.
 */
#include "config/AdSettings.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Game::Models {
namespace {

using nlohmann::json;

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void ReadBool(const json& object, const char* name, bool& field) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    if (!it->is_boolean()) throw ParseError(std::string(name) + " is not a boolean");
    field = it->get<bool>();
}

void ReadInt(const json& object, const char* name, int& field) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    // Has to come before the signed branch, because is_number_integer is also true for unsigned
    // values: 18446744073709551615 read as int64_t would turn into -1 and pass the range check.
    if (it->is_number_unsigned()) {
        const uint64_t value = it->get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            throw ParseError(std::string(name) + " is out of range");
        field = static_cast<int>(value);
        return;
    }
    if (it->is_number_integer()) {
        const int64_t value = it->get<int64_t>();
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            throw ParseError(std::string(name) + " is out of range");
        field = static_cast<int>(value);
        return;
    }
    if (it->is_number_float()) {
        double d = it->get<double>();
        // Accepts 90.0 as 90 and rejects 90.5. The bounds are tested before the cast, since
        // converting an out-of-range double to int is undefined.
        if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            throw ParseError(std::string(name) + " is not a whole number");
        field = static_cast<int>(d);
        return;
    }
    throw ParseError(std::string(name) + " is not a number");
}

}  // namespace

std::optional<AdSettings> AdSettings::Parse(std::string_view text, std::string* error) {
    try {
        json document = json::parse(text);
        if (!document.is_object()) throw ParseError("the settings are not a JSON object");
        AdSettings settings;
        ReadBool(document, "ShowAppOpenOnStart", settings.ShowAppOpenOnStart);
        ReadInt(document, "AppOpenStartSession", settings.AppOpenStartSession);
        ReadInt(document, "AppOpenInterval", settings.AppOpenInterval);
        ReadBool(document, "OverridePurchaser", settings.OverridePurchaser);
        auto layers = document.find("Layers");
        // A missing member, null and an empty array all give no layers.
        if (layers != document.end() && !layers->is_null()) {
            if (!layers->is_array()) throw ParseError("Layers is not an array");
            for (const json& entry : *layers) {
                if (!entry.is_object()) throw ParseError("a layer is not a JSON object");
                AdLayer layer;
                ReadInt(entry, "StartingDay", layer.StartingDay);
                ReadInt(entry, "LevelInterval", layer.LevelInterval);
                ReadInt(entry, "TimeInterval", layer.TimeInterval);
                // Reached only when all three reads succeeded; one bad layer discards the whole
                // result.
                settings.Layers.push_back(layer);
            }
        }
        return settings;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace Game::Models
