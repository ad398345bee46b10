#pragma once

#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "config/AdSettings.h"
#include "config/ConfigKeyTable.h"
#include "config/GameMode.h"
#include "config/IRemoteConfigSource.h"

namespace Game::Models {

enum class ValueType { Integer = 0, Float = 1, Boolean = 2, String = 3 };

// A configuration value of any of the four types.
using ConfigValue = std::variant<int, float, bool, std::string>;

// The values a key accepts: numbers from Lowest to Highest, texts up to
// Longest bytes; a boolean accepts both of its values.
struct ConfigRange {
    double Lowest = -std::numeric_limits<double>::infinity();
    double Highest = std::numeric_limits<double>::infinity();
    std::size_t Longest = std::numeric_limits<std::size_t>::max();
};

// One key of the catalogue: its type, its code default, whether the remote
// configuration registers it as a default at start-up, and its valid range.
struct ConfigKey {
    std::string Key;
    ValueType Type;
    ConfigValue Default;
    bool RemoteDefault;
    ConfigRange Range;
};

// The name of every catalogue key: ConfigKeys::MoveModeUnlockLevel is "MoveModeUnlockLevel".
namespace ConfigKeys {
#define NUMORA_CONFIG_KEY_NAME(name, ...) inline constexpr const char* name = #name;
NUMORA_CONFIG_KEYS(NUMORA_CONFIG_KEY_NAME, NUMORA_CONFIG_KEY_NAME, NUMORA_CONFIG_KEY_NAME,
                   NUMORA_CONFIG_KEY_NAME, NUMORA_CONFIG_KEY_NAME)
#undef NUMORA_CONFIG_KEY_NAME
}  // namespace ConfigKeys

// Every tuning value of the game, read at the moment it is needed.
//
// Source of a read: while no remote source is installed (HasRemote() false)
// a key comes from the preference store under the key itself, where the
// remote configuration keeps the last fetched values, with the code default
// when the store holds nothing. Once the remote configuration has fetched and
// activated values it installs its source with SetRemoteSource; from then on
// every read asks that source and converts its value, without the code default.
// Whatever the source, a catalogue key's value outside the key's range reads
// as the default given to the read, with one log line per refused value.
class Config {
public:
    static constexpr int ChapterLevelCount = 6;  // levels per chapter
    static constexpr int LevelMaxStarCount = 4;  // stars of a perfect level
    // The last chapter the game counts to: its star totals (4 stars x 6
    // levels a chapter) stay 32-bit ints. A stored frontier beyond it is repaired.
    static constexpr int LastChapter = 2147483647 / (LevelMaxStarCount * ChapterLevelCount);

    // Bounds of the catalogue's ranges (ConfigKeyTable.h).
    static constexpr int LowestInt = std::numeric_limits<int>::min();
    static constexpr int HighestInt = std::numeric_limits<int>::max();
    static constexpr int MostCoins = 1'000'000;               // one price or reward
    static constexpr int MostBoosters = 1'000;                // one offer or starting count
    static constexpr int HighestVersionCode = 2'100'000'000;  // the stores' own limit
    static constexpr std::size_t LongestMessage = 1024;       // drawn on every frame of its popup
    static constexpr std::size_t LongestLink = 2048;
    static constexpr std::size_t LongestVersion = 64;
    static constexpr std::size_t LongestSettings = 16 * 1024;

    static constexpr const char* DefaultAdSettingsJson =
        R"({"ShowAppOpenOnStart":false,"AppOpenStartSession":3,"OverridePurchaser":false,"AppOpenInterval":90,"Layers":[{"StartingDay":1,"LevelInterval":6,"TimeInterval":100}]})";
    static constexpr const char* DefaultPurchaserAdSettingsJson =
        R"({"ShowAppOpenOnStart":false,"AppOpenStartSession":3,"AppOpenInterval":90,"Layers":[{"StartingDay":1,"LevelInterval":6,"TimeInterval":100}]})";
    static constexpr const char* DefaultUpdateMessage =
        "Numora has a new update! Please update the app to continue";
    // Store search pages stand in for the app's own store pages until it has them.
    static constexpr const char* DefaultNewAppUrliOS = "https://apps.apple.com/search?term=numora";
    static constexpr const char* DefaultNewAppUrlAndroid =
        "https://play.google.com/store/search?q=numora&c=apps";

    // Key -> stored type, for every key of the catalogue.
    static const std::map<std::string, ValueType>& ConfigDefinitions();
    // The whole catalogue in its documented order.
    static const std::vector<ConfigKey>& Keys();
    // The keys registered as remote defaults, each with the value its getter gives now.
    static std::vector<std::pair<std::string, ConfigValue>> RemoteDefaults();

    // --- remote source ---
    // True once remote values are in force for this run.
    static bool HasRemote();
    // Installed by the remote configuration after activation; nullptr removes it (tests).
    static void SetRemoteSource(std::shared_ptr<const IRemoteConfigSource> source);
    static std::shared_ptr<const IRemoteConfigSource> RemoteSource();
    // Where the current value of a key comes from; StaticValue without a remote source.
    static ConfigValueSource GetValueSource(const std::string& key);

    // --- typed reads ---
    static int GetIntConfig(const std::string& key, int defaultValue);
    static float GetFloatConfig(const std::string& key, float defaultValue);
    static bool GetBoolConfig(const std::string& key, bool defaultValue);
    static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);

    // --- lookups ---
    static int GetDifficulty(Behaviours::GameMode mode);
    static int GetSeed(Behaviours::GameMode mode);
    // Throws std::invalid_argument "Undefined key for Mode Unlock Level" for other keys.
    static int GetModeUnlockLevel(const std::string& key);
    // (cost, count); a key outside the offer keys gives 0 for its half.
    static std::pair<int, int> GetBoosterOffer(const std::string& costKey, const std::string& countKey);
    // index 0..2; throws std::invalid_argument "Index out of the range" otherwise.
    static int GetDailyGiftCoin(int index);
    static float GetDailyGiftChance(int index);

    // --- one getter per key ---
#define NUMORA_CONFIG_GETTER_INT(name, ...) static int name();
#define NUMORA_CONFIG_GETTER_FLOAT(name, ...) static float name();
#define NUMORA_CONFIG_GETTER_BOOL(name, ...) static bool name();
#define NUMORA_CONFIG_GETTER_STRING(name, ...) static std::string name();
#define NUMORA_CONFIG_GETTER_JSON(name, ...)
    NUMORA_CONFIG_KEYS(NUMORA_CONFIG_GETTER_INT, NUMORA_CONFIG_GETTER_FLOAT, NUMORA_CONFIG_GETTER_BOOL,
                       NUMORA_CONFIG_GETTER_STRING, NUMORA_CONFIG_GETTER_JSON)
#undef NUMORA_CONFIG_GETTER_INT
#undef NUMORA_CONFIG_GETTER_FLOAT
#undef NUMORA_CONFIG_GETTER_BOOL
#undef NUMORA_CONFIG_GETTER_STRING
#undef NUMORA_CONFIG_GETTER_JSON
    // The JSON keys, parsed: settings that do not parse are logged and
    // replaced by the code default's settings.
    static ::Game::Models::AdSettings AdSettings();
    static ::Game::Models::AdSettings PurchaserAdSettings();

    // The current value of a catalogue key, read with its type and code default.
    // Throws std::invalid_argument for a key outside the catalogue.
    static ConfigValue Read(const std::string& key);

private:
    static int Int(std::string_view key);
    static float Float(std::string_view key);
    static bool Bool(std::string_view key);
    static std::string String(std::string_view key);
    static ::Game::Models::AdSettings ParsedAdSettings(std::string_view key, const char* defaultJson);
};

}  // namespace Game::Models
