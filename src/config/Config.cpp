/*
 * Reads typed configuration values by name, from the remote source if one is installed and
 * otherwise from PlayerPrefs with the catalogue's default. One macro list feeds both the catalogue
 * of keys, types, defaults and ranges and the named accessors at the end. An accessor looks up its
 * key, takes the default from there and calls the getter for its type. The int, float and string
 * getters pass the result through Bounded, which replaces an out-of-range value with the default.
 * The catalogue is built once and stays constant, while the source can be swapped at run time
 * under a mutex.
 */
#include "config/Config.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace Game::Models {
namespace {

using Behaviours::GameMode;
using Platform::PlayerPrefs;

// Expands the key list into catalogue entries, in list order. The list takes one macro per kind of
// key, and the string macro is passed twice, so JSON settings are catalogued as plain strings with
// a length limit. The braces in int{value} make a fractional default fail to compile.
std::vector<ConfigKey> BuildKeys() {
#define NUMORA_CONFIG_ENTRY_INT(name, value, remote, lowest, highest) \
    ConfigKey{#name, ValueType::Integer, int{value}, remote, ConfigRange{lowest, highest}},
#define NUMORA_CONFIG_ENTRY_FLOAT(name, value, remote, lowest, highest) \
    ConfigKey{#name, ValueType::Float, float{value}, remote, ConfigRange{lowest, highest}},
// The range stays at its defaults because GetBoolConfig never checks one.
#define NUMORA_CONFIG_ENTRY_BOOL(name, value, remote) \
    ConfigKey{#name, ValueType::Boolean, bool{value}, remote, ConfigRange{}},
#define NUMORA_CONFIG_ENTRY_STRING(name, value, remote, longest) \
    ConfigKey{#name, ValueType::String, std::string(value), remote, ConfigRange{.Longest = longest}},
    return {NUMORA_CONFIG_KEYS(NUMORA_CONFIG_ENTRY_INT, NUMORA_CONFIG_ENTRY_FLOAT, NUMORA_CONFIG_ENTRY_BOOL,
                               NUMORA_CONFIG_ENTRY_STRING, NUMORA_CONFIG_ENTRY_STRING)};
#undef NUMORA_CONFIG_ENTRY_INT
#undef NUMORA_CONFIG_ENTRY_FLOAT
#undef NUMORA_CONFIG_ENTRY_BOOL
#undef NUMORA_CONFIG_ENTRY_STRING
}

// Owns the key list and two lookups over it. The index stores pointers into keys, so keys must not
// grow or be reordered after construction, and a copied Catalogue would still point into the one
// it was copied from.
struct Catalogue {
    std::vector<ConfigKey> keys = BuildKeys();
    std::map<std::string, ValueType> definitions;
    std::unordered_map<std::string_view, const ConfigKey*> index;

    Catalogue() {
        for (const ConfigKey& k : keys) {
            definitions.emplace(k.Key, k.Type);
            index.emplace(k.Key, &k);
        }
    }

    // Returns null for an unknown key, for callers that also accept names outside the catalogue.
    const ConfigKey* Lookup(std::string_view key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : it->second;
    }

    // The strict form of Lookup: an unknown name throws, since the typed reads cannot go on
    // without a default.
    const ConfigKey& Find(std::string_view key) const {
        auto it = index.find(key);
        if (it == index.end())
            throw std::invalid_argument("Unknown configuration key \"" + std::string(key) + "\"");
        return *it->second;
    }
};

const Catalogue& TheCatalogue() {
    // A function-local static is initialised once even when several threads arrive together, and
    // it is const afterwards, so reading it needs no lock.
    static const Catalogue catalogue;
    return catalogue;
}

// The mutex guards the pointer only, not the calls made on the source.
struct RemoteState {
    std::mutex mutex;
    std::shared_ptr<const IRemoteConfigSource> source;
};

RemoteState& Remote() {
    static RemoteState state;
    return state;
}

// Remote doubles beyond float's range become infinities rather than undefined casts.
float NarrowToFloat(double value) {
    // NaN and infinities skip this branch and convert as they are. A finite 1e39 becomes infinity,
    // which then fails a finite upper limit in InRange and so reads as the default.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(FLT_MAX))
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The names GetBoosterOffer accepts as a cost, and below them those it accepts as a quantity. Only
// membership counts, not the order.
const char* const kCostKeys[] = {ConfigKeys::HintOfferOneCost, ConfigKeys::HintOfferTwoCost,
                                 ConfigKeys::SkipOfferOneCost, ConfigKeys::SkipOfferTwoCost,
                                 ConfigKeys::KeyOfferOneCost,  ConfigKeys::KeyOfferTwoCost};
const char* const kQuantityKeys[] = {ConfigKeys::HintOfferOneQuantity, ConfigKeys::HintOfferTwoQuantity,
                                     ConfigKeys::SkipOfferOneQuantity, ConfigKeys::SkipOfferTwoQuantity,
                                     ConfigKeys::KeyOfferOneQuantity,  ConfigKeys::KeyOfferTwoQuantity};

std::string Shown(int value) {
    return std::to_string(value);
}
std::string Shown(float value) {
    char text[32];
    // Writes the shortest text that reads back as the same float, so 0.1f shows as 0.1, whatever
    // the locale.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("?");
}
std::string Shown(const std::string& value) {
    // Gives only the length, so the content of a refused text stays out of the log.
    return "a text of " + std::to_string(value.size()) + " bytes";
}

// Both ends are allowed: with a range of 1 to 10, the values 1 and 10 pass.
bool InRange(const ConfigRange& range, int value) {
    return value >= range.Lowest && value <= range.Highest;
}
bool InRange(const ConfigRange& range, float value) {
    return value >= range.Lowest && value <= range.Highest;  // false for NaN
}
bool InRange(const ConfigRange& range, const std::string& value) {
    return value.size() <= range.Longest;
}

// Logs a refused value once, not on every read of it.
void LogRefused(const std::string& key, const std::string& shown, const std::string& fallback) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::string> logged;
    {
        std::lock_guard lock(mutex);
        // Remembers the last refused value of each key. Reads of 50, 50, 60 and 50 log three
        // times: the repeat is silent, but each change is reported.
        auto [it, added] = logged.try_emplace(key, shown);
        if (!added && it->second == shown) return;
        it->second = shown;
    }
    // The lock is already released here, so a log handler that itself reads configuration cannot
    // deadlock on it.
    Platform::Log::Error("<color=orange>Configuration value " + key + " = " + shown +
                         " is out of its range; using " + fallback + "</color>");
}

// A catalogue key's value outside its range reads as the given default.
template <typename T>
T Bounded(const std::string& key, T value, const T& defaultValue) {
    const ConfigKey* k = TheCatalogue().Lookup(key);
    // A key outside the catalogue has no range, so its value passes unchecked. For a catalogued
    // key with range 1 to 10 and default 3, a value of 50 returns 3. The default itself is not
    // checked.
    if (!k || InRange(k->Range, value)) return value;
    if constexpr (std::is_same_v<T, std::string>)
        LogRefused(key, Shown(value), "the default");
    else
        LogRefused(key, Shown(value), Shown(defaultValue));
    return defaultValue;
}

template <size_t N>
bool OneOf(const std::string& key, const char* const (&keys)[N]) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

}  // namespace

const std::map<std::string, ValueType>& Config::ConfigDefinitions() {
    return TheCatalogue().definitions;
}

const std::vector<ConfigKey>& Config::Keys() {
    return TheCatalogue().keys;
}

// Goes through Read, so these are the values in force now, not the built-in ones: a value in
// PlayerPrefs replaces the default, and once a remote source is installed the values come from
// that source.
std::vector<std::pair<std::string, ConfigValue>> Config::RemoteDefaults() {
    std::vector<std::pair<std::string, ConfigValue>> defaults;
    for (const ConfigKey& k : Keys())
        if (k.RemoteDefault) defaults.emplace_back(k.Key, Read(k.Key));
    return defaults;
}

bool Config::HasRemote() {
    return RemoteSource() != nullptr;
}

// Takes effect from the next read. Passing null returns all reads to PlayerPrefs.
void Config::SetRemoteSource(std::shared_ptr<const IRemoteConfigSource> source) {
    RemoteState& r = Remote();
    std::lock_guard lock(r.mutex);
    r.source = std::move(source);
}

std::shared_ptr<const IRemoteConfigSource> Config::RemoteSource() {
    RemoteState& r = Remote();
    std::lock_guard lock(r.mutex);
    // Returns a shared copy, so a caller can finish its read on the old source even if another
    // thread replaces it meanwhile.
    return r.source;
}

ConfigValueSource Config::GetValueSource(const std::string& key) {
    auto remote = RemoteSource();
    // Without a remote source the answer is StaticValue, even for a value that PlayerPrefs
    // overrides.
    return remote ? remote->GetConfig(key).Source() : ConfigValueSource::StaticValue;
}

// An installed source replaces PlayerPrefs altogether; defaultValue then matters only if the value
// is out of range. The check runs after the wrap to 32 bits, so a remote 4294967297 is judged as
// 1.
int Config::GetIntConfig(const std::string& key, int defaultValue) {
    const auto remote = RemoteSource();
    const int value = remote ? static_cast<int32_t>(remote->GetConfig(key).LongValue())  // wraps to 32 bits
                             : PlayerPrefs::GetInt(key, defaultValue);
    return Bounded(key, value, defaultValue);
}

float Config::GetFloatConfig(const std::string& key, float defaultValue) {
    const auto remote = RemoteSource();
    // Narrowing comes before the range check, so NaN and overflowed values reach Bounded and are
    // refused there for a catalogued key with finite limits.
    const float value = remote ? NarrowToFloat(remote->GetConfig(key).DoubleValue())
                               : PlayerPrefs::GetFloat(key, defaultValue);
    return Bounded(key, value, defaultValue);
}

bool Config::GetBoolConfig(const std::string& key, bool defaultValue) {
    if (auto remote = RemoteSource()) return remote->GetConfig(key).BooleanValue();
    // Stored locally as an int, where only 1 counts as true; a stored 2 reads as false.
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

std::string Config::GetStringConfig(const std::string& key, const std::string& defaultValue) {
    const auto remote = RemoteSource();
    std::string value =
        remote ? remote->GetConfig(key).StringValue() : PlayerPrefs::GetString(key, defaultValue);
    return Bounded(key, std::move(value), defaultValue);
}

// Picks the getter by the catalogued type, so the variant returned holds the same alternative as
// the key's default. An unknown key throws.
ConfigValue Config::Read(const std::string& key) {
    const ConfigKey& k = TheCatalogue().Find(key);
    switch (k.Type) {
        case ValueType::Integer:
            return GetIntConfig(k.Key, std::get<int>(k.Default));
        case ValueType::Float:
            return GetFloatConfig(k.Key, std::get<float>(k.Default));
        case ValueType::Boolean:
            return GetBoolConfig(k.Key, std::get<bool>(k.Default));
        case ValueType::String:
            return GetStringConfig(k.Key, std::get<std::string>(k.Default));
    }
    return k.Default;
}

// Throws for an unknown name through Find, and through std::get for a key whose default is not an
// int. The three readers below do the same for their types.
int Config::Int(std::string_view key) {
    const ConfigKey& k = TheCatalogue().Find(key);
    return GetIntConfig(k.Key, std::get<int>(k.Default));
}

float Config::Float(std::string_view key) {
    const ConfigKey& k = TheCatalogue().Find(key);
    return GetFloatConfig(k.Key, std::get<float>(k.Default));
}

bool Config::Bool(std::string_view key) {
    const ConfigKey& k = TheCatalogue().Find(key);
    return GetBoolConfig(k.Key, std::get<bool>(k.Default));
}

std::string Config::String(std::string_view key) {
    const ConfigKey& k = TheCatalogue().Find(key);
    return GetStringConfig(k.Key, std::get<std::string>(k.Default));
}

int Config::GetDifficulty(GameMode mode) {
    // ModeIndex selects the entry, so the order here must follow its numbering. A mode without an
    // index gets 4 and reads no key.
    static constexpr const char* kKeys[] = {ConfigKeys::MaxDifficulty, ConfigKeys::MaxDifficultyMove,
                                            ConfigKeys::MaxDifficultyTime};
    const auto index = Behaviours::ModeIndex(mode);
    return index ? Int(kKeys[*index]) : 4;
}

int Config::GetSeed(GameMode mode) {
    // Ordered like the list in GetDifficulty; a mode without an index gets seed 0.
    static constexpr const char* kKeys[] = {ConfigKeys::SeedNormal, ConfigKeys::SeedMove,
                                            ConfigKeys::SeedTime};
    const auto index = Behaviours::ModeIndex(mode);
    return index ? Int(kKeys[*index]) : 0;
}

int Config::GetModeUnlockLevel(const std::string& key) {
    if (key == ConfigKeys::CountdownModeUnlockLevel) return CountdownModeUnlockLevel();
    if (key == ConfigKeys::MoveModeUnlockLevel) return MoveModeUnlockLevel();
    throw std::invalid_argument("Undefined key for Mode Unlock Level");
}

// Each name is checked on its own, and an unlisted one gives 0 where Int alone might throw: a
// valid cost key with an unlisted count key returns {cost, 0}. Nothing checks that both belong to
// the same offer, so the caller must pair them.
std::pair<int, int> Config::GetBoosterOffer(const std::string& costKey, const std::string& countKey) {
    const int cost = OneOf(costKey, kCostKeys) ? Int(costKey) : 0;
    const int count = OneOf(countKey, kQuantityKeys) ? Int(countKey) : 0;
    return {cost, count};
}

int Config::GetDailyGiftCoin(int index) {
    static constexpr const char* kKeys[] = {ConfigKeys::DailyGiftCoinOne, ConfigKeys::DailyGiftCoinTwo,
                                            ConfigKeys::DailyGiftCoinThree};
    // The bound repeats the length of the array; extend both together. Valid indexes are 0, 1 and
    // 2.
    if (index < 0 || index > 2) throw std::invalid_argument("Index out of the range");
    return Int(kKeys[index]);
}

// Takes the same indexes as GetDailyGiftCoin, so one index gives a gift's coins and its chance.
// Each chance is returned as configured, with no check on their sum.
float Config::GetDailyGiftChance(int index) {
    static constexpr const char* kKeys[] = {ConfigKeys::DailyGiftChanceOne, ConfigKeys::DailyGiftChanceTwo,
                                            ConfigKeys::DailyGiftChanceThree};
    if (index < 0 || index > 2) throw std::invalid_argument("Index out of the range");
    return Float(kKeys[index]);
}

::Game::Models::AdSettings Config::ParsedAdSettings(std::string_view key, const char* defaultJson) {
    const std::string text = String(key);
    std::string error;
    // Before :: only types and namespaces are looked up, so AdSettings means the struct here
    // although Config has a member function of that name.
    if (auto parsed = AdSettings::Parse(text, &error)) return *parsed;
    Platform::Log::Error(std::string(key) + " could not be read (" + error +
                         "); using the built-in settings");
    // Dereferenced without a check, so defaultJson must be text that Parse accepts. String has
    // already replaced an overlong text by the catalogue default; this step covers text of allowed
    // length that does not parse.
    return *AdSettings::Parse(defaultJson);
}

::Game::Models::AdSettings Config::AdSettings() {
    return ParsedAdSettings(ConfigKeys::AdSettings, DefaultAdSettingsJson);
}
::Game::Models::AdSettings Config::PurchaserAdSettings() {
    return ParsedAdSettings(ConfigKeys::PurchaserAdSettings, DefaultPurchaserAdSettingsJson);
}

// These macros turn each row of the key list into the accessor of the same name. The dots swallow
// the default, the remote flag and the limits, which the accessor gets from the catalogue instead.
#define NUMORA_CONFIG_DEFINE_INT(name, ...) \
    int Config::name() {                    \
        return Int(ConfigKeys::name);       \
    }
#define NUMORA_CONFIG_DEFINE_FLOAT(name, ...) \
    float Config::name() {                    \
        return Float(ConfigKeys::name);       \
    }
#define NUMORA_CONFIG_DEFINE_BOOL(name, ...) \
    bool Config::name() {                    \
        return Bool(ConfigKeys::name);       \
    }
#define NUMORA_CONFIG_DEFINE_STRING(name, ...) \
    std::string Config::name() {               \
        return String(ConfigKeys::name);       \
    }
// Expands to nothing, so a JSON key gets no generated accessor; AdSettings and PurchaserAdSettings
// above are written by hand to return the parsed struct.
#define NUMORA_CONFIG_DEFINE_JSON(name, ...)
// The same list as in BuildKeys, so a new row yields its catalogue entry and its accessor
// together. The macros must be passed in the same order of kinds as there.
NUMORA_CONFIG_KEYS(NUMORA_CONFIG_DEFINE_INT, NUMORA_CONFIG_DEFINE_FLOAT, NUMORA_CONFIG_DEFINE_BOOL,
                   NUMORA_CONFIG_DEFINE_STRING, NUMORA_CONFIG_DEFINE_JSON)

}  // namespace Game::Models
