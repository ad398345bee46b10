#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "config/AdSettings.h"
#include "config/GameMode.h"
#include "config/IRemoteConfigSource.h"

namespace Game::Models {

enum class ValueType { Integer = 0, Float = 1, Boolean = 2, String = 3 };

// A configuration value of any of the four types.
using ConfigValue = std::variant<int, float, bool, std::string>;

// One key of the catalogue: its type, its code default, and whether the
// remote configuration registers it as a default at start-up.
struct ConfigKey {
    std::string Key;
    ValueType Type;
    ConfigValue Default;
    bool RemoteDefault;
};

// Every tuning value of the game, read at the moment it is needed.
//
// Source of a read: while no remote source is installed (HasRemote() false)
// a key comes from the preference store under the key itself, where the
// remote configuration keeps the last fetched values, with the code default
// when the store holds nothing. Once the remote configuration has fetched and
// activated values it installs its source with SetRemoteSource; from then on
// every read asks that source and converts its value, without the code default.
class Config {
public:
    static constexpr int ChapterLevelCount = 6;  // levels per chapter
    static constexpr int LevelMaxStarCount = 4;  // stars of a perfect level

    static constexpr const char* DefaultAdSettingsJson =
        R"({"ShowAppOpenOnStart":false,"AppOpenStartSession":3,"OverridePurchaser":false,"AppOpenInterval":90,"Layers":[{"StartingDay":1,"LevelInterval":6,"TimeInterval":100}]})";
    static constexpr const char* DefaultPurchaserAdSettingsJson =
        R"({"ShowAppOpenOnStart":false,"AppOpenStartSession":3,"AppOpenInterval":90,"Layers":[{"StartingDay":1,"LevelInterval":6,"TimeInterval":100}]})";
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
    static bool StartInGame();
    static int MoveModeUnlockLevel();
    static int CountdownModeUnlockLevel();
    static int RateUsLevel();
    // Settings that do not parse are logged and replaced by the code default's settings.
    static ::Game::Models::AdSettings AdSettings();
    static ::Game::Models::AdSettings PurchaserAdSettings();
    static int DailyGiftRewardedMultiplier();
    static int StreakRewardBase();
    static int StreakRewardMultiplier();
    static int StreakRewardCap();
    static int GenerationArray();
    static int CountdownAllowingExitTime();
    static int InitialSkipBoosterCount();
    static int InitialHintBoosterCount();
    static int InitialKeyBoosterCount();
    static int InitialCoinCount();
    static int FailCoin();
    static int DailyRewardCoin();
    static int HintOfferOneQuantity();
    static int HintOfferOneCost();
    static int HintOfferTwoQuantity();
    static int HintOfferTwoCost();
    static int SkipOfferOneQuantity();
    static int SkipOfferOneCost();
    static int SkipOfferTwoQuantity();
    static int SkipOfferTwoCost();
    static int KeyOfferOneQuantity();
    static int KeyOfferOneCost();
    static int KeyOfferTwoQuantity();
    static int KeyOfferTwoCost();
    static std::string UpdateMessage();
    static std::string NewAppMessage();
    static std::string AppVersioniOS();
    static bool ShowiOS();
    static bool CanBeContinueiOS();
    static std::string NewAppUrliOS();
    static int AppVersionAndroid();
    static bool ShowAndroid();
    static bool CanBeContinueAndroid();
    static std::string NewAppUrlAndroid();

    // The current value of a catalogue key, read with its type and code default.
    // Throws std::invalid_argument for a key outside the catalogue.
    static ConfigValue Read(const std::string& key);

private:
    static int Int(std::string_view key);
    static bool Bool(std::string_view key);
    static std::string String(std::string_view key);
    static ::Game::Models::AdSettings ParsedAdSettings(std::string_view key, const char* defaultJson);
};

}  // namespace Game::Models
