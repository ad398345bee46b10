#include "config/Config.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace Game::Models {
namespace {

using Behaviours::GameMode;
using Platform::PlayerPrefs;

constexpr const char* kUpdateMessage = "Numora has a new update! Please update the app to continue";

std::vector<ConfigKey> BuildKeys() {
    auto i = [](const char* key, int value, bool remote = true) {
        return ConfigKey{key, ValueType::Integer, value, remote};
    };
    auto f = [](const char* key, float value) { return ConfigKey{key, ValueType::Float, value, true}; };
    auto b = [](const char* key, bool value, bool remote) {
        return ConfigKey{key, ValueType::Boolean, value, remote};
    };
    auto s = [](const char* key, const char* value, bool remote) {
        return ConfigKey{key, ValueType::String, std::string(value), remote};
    };
    return {
        b("StartInGame", true, true),
        i("MaxDifficulty", 4),
        i("MaxDifficultyMove", 4),
        i("MaxDifficultyTime", 4),
        i("SeedNormal", 1),
        i("SeedMove", 11),
        i("SeedTime", 73),
        i("MoveModeUnlockLevel", 3),
        i("CountdownModeUnlockLevel", 6),
        i("RateUsLevel", 5),
        s("AdSettings", Config::DefaultAdSettingsJson, true),
        s("PurchaserAdSettings", Config::DefaultPurchaserAdSettingsJson, true),
        i("DailyGiftCoinOne", 35),
        i("DailyGiftCoinTwo", 25),
        i("DailyGiftCoinThree", 15),
        f("DailyGiftChanceOne", 0.1f),
        f("DailyGiftChanceTwo", 0.4f),
        f("DailyGiftChanceThree", 1.0f),
        i("DailyGiftRewardedMultiplier", 2),
        i("StreakRewardBase", 5),
        i("StreakRewardMultiplier", 1),
        i("StreakRewardCap", 50),
        i("GenerationArray", 0),
        i("CountdownAllowingExitTime", 15),
        i("InitialSkipBoosterCount", 3),
        i("InitialHintBoosterCount", 3),
        i("InitialKeyBoosterCount", 3),
        i("InitialCoinCount", 250),
        i("FailCoin", 1),
        i("DailyRewardCoin", 25),
        i("HintOfferOneQuantity", 1),
        i("HintOfferOneCost", 100),
        i("HintOfferTwoQuantity", 3),
        i("HintOfferTwoCost", 250),
        i("SkipOfferOneQuantity", 1),
        i("SkipOfferOneCost", 150),
        i("SkipOfferTwoQuantity", 3),
        i("SkipOfferTwoCost", 375),
        i("KeyOfferOneQuantity", 1),
        i("KeyOfferOneCost", 100),
        i("KeyOfferTwoQuantity", 3),
        i("KeyOfferTwoCost", 250),
        s("UpdateMessage", kUpdateMessage, false),
        s("NewAppMessage", kUpdateMessage, false),
        s("AppVersioniOS", "1.0.4", false),
        b("ShowiOS", false, false),
        b("CanBeContinueiOS", true, false),
        s("NewAppUrliOS", Config::DefaultNewAppUrliOS, false),
        i("AppVersionAndroid", 7, false),
        b("ShowAndroid", false, false),
        b("CanBeContinueAndroid", true, false),
        s("NewAppUrlAndroid", Config::DefaultNewAppUrlAndroid, false),
    };
}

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

    const ConfigKey& Find(std::string_view key) const {
        auto it = index.find(key);
        if (it == index.end())
            throw std::invalid_argument("Unknown configuration key \"" + std::string(key) + "\"");
        return *it->second;
    }
};

const Catalogue& TheCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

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
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(FLT_MAX))
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

const char* const kCostKeys[] = {"HintOfferOneCost", "HintOfferTwoCost", "SkipOfferOneCost",
                                 "SkipOfferTwoCost", "KeyOfferOneCost",  "KeyOfferTwoCost"};
const char* const kQuantityKeys[] = {"HintOfferOneQuantity", "HintOfferTwoQuantity", "SkipOfferOneQuantity",
                                     "SkipOfferTwoQuantity", "KeyOfferOneQuantity",  "KeyOfferTwoQuantity"};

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

std::vector<std::pair<std::string, ConfigValue>> Config::RemoteDefaults() {
    std::vector<std::pair<std::string, ConfigValue>> defaults;
    for (const ConfigKey& k : Keys())
        if (k.RemoteDefault) defaults.emplace_back(k.Key, Read(k.Key));
    return defaults;
}

bool Config::HasRemote() {
    return RemoteSource() != nullptr;
}

void Config::SetRemoteSource(std::shared_ptr<const IRemoteConfigSource> source) {
    RemoteState& r = Remote();
    std::lock_guard lock(r.mutex);
    r.source = std::move(source);
}

std::shared_ptr<const IRemoteConfigSource> Config::RemoteSource() {
    RemoteState& r = Remote();
    std::lock_guard lock(r.mutex);
    return r.source;
}

ConfigValueSource Config::GetValueSource(const std::string& key) {
    auto remote = RemoteSource();
    return remote ? remote->GetConfig(key).Source() : ConfigValueSource::StaticValue;
}

int Config::GetIntConfig(const std::string& key, int defaultValue) {
    if (auto remote = RemoteSource())
        return static_cast<int32_t>(remote->GetConfig(key).LongValue());  // wraps to 32 bits
    return PlayerPrefs::GetInt(key, defaultValue);
}

float Config::GetFloatConfig(const std::string& key, float defaultValue) {
    if (auto remote = RemoteSource()) return NarrowToFloat(remote->GetConfig(key).DoubleValue());
    return PlayerPrefs::GetFloat(key, defaultValue);
}

bool Config::GetBoolConfig(const std::string& key, bool defaultValue) {
    if (auto remote = RemoteSource()) return remote->GetConfig(key).BooleanValue();
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

std::string Config::GetStringConfig(const std::string& key, const std::string& defaultValue) {
    if (auto remote = RemoteSource()) return remote->GetConfig(key).StringValue();
    return PlayerPrefs::GetString(key, defaultValue);
}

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

int Config::Int(std::string_view key) {
    const ConfigKey& k = TheCatalogue().Find(key);
    return GetIntConfig(k.Key, std::get<int>(k.Default));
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
    switch (mode) {
        case GameMode::Classic:
            return Int("MaxDifficulty");
        case GameMode::Moves:
            return Int("MaxDifficultyMove");
        case GameMode::Countdown:
            return Int("MaxDifficultyTime");
    }
    return 4;
}

int Config::GetSeed(GameMode mode) {
    switch (mode) {
        case GameMode::Classic:
            return Int("SeedNormal");
        case GameMode::Moves:
            return Int("SeedMove");
        case GameMode::Countdown:
            return Int("SeedTime");
    }
    return 0;
}

int Config::GetModeUnlockLevel(const std::string& key) {
    if (key == "CountdownModeUnlockLevel") return CountdownModeUnlockLevel();
    if (key == "MoveModeUnlockLevel") return MoveModeUnlockLevel();
    throw std::invalid_argument("Undefined key for Mode Unlock Level");
}

std::pair<int, int> Config::GetBoosterOffer(const std::string& costKey, const std::string& countKey) {
    const int cost = OneOf(costKey, kCostKeys) ? Int(costKey) : 0;
    const int count = OneOf(countKey, kQuantityKeys) ? Int(countKey) : 0;
    return {cost, count};
}

int Config::GetDailyGiftCoin(int index) {
    switch (index) {
        case 0:
            return Int("DailyGiftCoinOne");
        case 1:
            return Int("DailyGiftCoinTwo");
        case 2:
            return Int("DailyGiftCoinThree");
    }
    throw std::invalid_argument("Index out of the range");
}

float Config::GetDailyGiftChance(int index) {
    static const char* const keys[] = {"DailyGiftChanceOne", "DailyGiftChanceTwo", "DailyGiftChanceThree"};
    if (index < 0 || index > 2) throw std::invalid_argument("Index out of the range");
    const ConfigKey& k = TheCatalogue().Find(keys[index]);
    return GetFloatConfig(k.Key, std::get<float>(k.Default));
}

::Game::Models::AdSettings Config::ParsedAdSettings(std::string_view key, const char* defaultJson) {
    const std::string text = String(key);
    std::string error;
    if (auto parsed = AdSettings::Parse(text, &error)) return *parsed;
    Platform::Log::Error(std::string(key) + " could not be read (" + error +
                         "); using the built-in settings");
    return *AdSettings::Parse(defaultJson);
}

::Game::Models::AdSettings Config::AdSettings() {
    return ParsedAdSettings("AdSettings", DefaultAdSettingsJson);
}
::Game::Models::AdSettings Config::PurchaserAdSettings() {
    return ParsedAdSettings("PurchaserAdSettings", DefaultPurchaserAdSettingsJson);
}

bool Config::StartInGame() {
    return Bool("StartInGame");
}
int Config::MoveModeUnlockLevel() {
    return Int("MoveModeUnlockLevel");
}
int Config::CountdownModeUnlockLevel() {
    return Int("CountdownModeUnlockLevel");
}
int Config::RateUsLevel() {
    return Int("RateUsLevel");
}
int Config::DailyGiftRewardedMultiplier() {
    return Int("DailyGiftRewardedMultiplier");
}
int Config::StreakRewardBase() {
    return Int("StreakRewardBase");
}
int Config::StreakRewardMultiplier() {
    return Int("StreakRewardMultiplier");
}
int Config::StreakRewardCap() {
    return Int("StreakRewardCap");
}
int Config::GenerationArray() {
    return Int("GenerationArray");
}
int Config::CountdownAllowingExitTime() {
    return Int("CountdownAllowingExitTime");
}
int Config::InitialSkipBoosterCount() {
    return Int("InitialSkipBoosterCount");
}
int Config::InitialHintBoosterCount() {
    return Int("InitialHintBoosterCount");
}
int Config::InitialKeyBoosterCount() {
    return Int("InitialKeyBoosterCount");
}
int Config::InitialCoinCount() {
    return Int("InitialCoinCount");
}
int Config::FailCoin() {
    return Int("FailCoin");
}
int Config::DailyRewardCoin() {
    return Int("DailyRewardCoin");
}
int Config::HintOfferOneQuantity() {
    return Int("HintOfferOneQuantity");
}
int Config::HintOfferOneCost() {
    return Int("HintOfferOneCost");
}
int Config::HintOfferTwoQuantity() {
    return Int("HintOfferTwoQuantity");
}
int Config::HintOfferTwoCost() {
    return Int("HintOfferTwoCost");
}
int Config::SkipOfferOneQuantity() {
    return Int("SkipOfferOneQuantity");
}
int Config::SkipOfferOneCost() {
    return Int("SkipOfferOneCost");
}
int Config::SkipOfferTwoQuantity() {
    return Int("SkipOfferTwoQuantity");
}
int Config::SkipOfferTwoCost() {
    return Int("SkipOfferTwoCost");
}
int Config::KeyOfferOneQuantity() {
    return Int("KeyOfferOneQuantity");
}
int Config::KeyOfferOneCost() {
    return Int("KeyOfferOneCost");
}
int Config::KeyOfferTwoQuantity() {
    return Int("KeyOfferTwoQuantity");
}
int Config::KeyOfferTwoCost() {
    return Int("KeyOfferTwoCost");
}
std::string Config::UpdateMessage() {
    return String("UpdateMessage");
}
std::string Config::NewAppMessage() {
    return String("NewAppMessage");
}
std::string Config::AppVersioniOS() {
    return String("AppVersioniOS");
}
bool Config::ShowiOS() {
    return Bool("ShowiOS");
}
bool Config::CanBeContinueiOS() {
    return Bool("CanBeContinueiOS");
}
std::string Config::NewAppUrliOS() {
    return String("NewAppUrliOS");
}
int Config::AppVersionAndroid() {
    return Int("AppVersionAndroid");
}
bool Config::ShowAndroid() {
    return Bool("ShowAndroid");
}
bool Config::CanBeContinueAndroid() {
    return Bool("CanBeContinueAndroid");
}
std::string Config::NewAppUrlAndroid() {
    return String("NewAppUrlAndroid");
}

}  // namespace Game::Models
