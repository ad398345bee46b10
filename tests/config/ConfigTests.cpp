/*
 * Checks where a configuration value comes from and when it is refused. Without a remote source
 * the getters read the local store and fall back to a code default; with one set, they read only
 * that source. Two tables carry most of the work: Getters() pairs each key with its getter, and
 * RangeCases() lists values at and beyond the limits, which are written with Store and read back
 * through GetterOf. The remote source is static state of Config, so the fixture removes it after
 * each test. Further tests cover the parsing of the ad settings and the conversion of remote text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "config/Config.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

using Game::Behaviours::GameMode;
using Game::Models::AdLayer;
using Game::Models::AdSettings;
using Game::Models::Config;
using Game::Models::ConfigValue;
using Game::Models::ConfigValueSource;
using Game::Models::RemoteConfigValue;
using Game::Models::ValueType;

namespace {

// Remote source held in a map, which a test can fill before or after handing it to Config. An
// unknown key gives a default-built value, whose source is StaticValue, just as for a key that was
// never fetched.
class RemoteValues : public Game::Models::IRemoteConfigSource {
public:
    std::map<std::string, RemoteConfigValue> values;
    RemoteConfigValue GetConfig(const std::string& key) const override {
        auto it = values.find(key);
        return it == values.end() ? RemoteConfigValue() : it->second;
    }
};

class ConfigTest : public ::testing::Test {
protected:
    // The source is static in Config and would outlive the test; left in place, it would make
    // later tests ignore the values they put in the store.
    void TearDown() override { Config::SetRemoteSource(nullptr); }
    // The tests count on an empty store at their start and don't clear it themselves before the
    // first read.
    Platform::ScopedPlayerPrefs prefs;
};

// Every getter: the key it reads, its code default, and a stored value that differs.
struct GetterCase {
    const char* key;
    // Wraps the getter's result in a ConfigValue, so getters of different types fit one table and
    // a comparison covers the type as well as the value.
    std::function<ConfigValue()> read;
    ConfigValue expectedDefault;
    // Has to differ from the default, or a getter that reads the wrong key would still pass.
    ConfigValue stored;
};

// The one list of keys in these tests: the definitions test compares it with Config's own set in
// both directions, so a new key needs a row here. The type of expectedDefault counts too, as the
// expected ValueType is derived from it.
std::vector<GetterCase> Getters() {
    const std::string update = "Numora has a new update! Please update the app to continue";
    return {
        {"StartInGame", [] { return ConfigValue(Config::StartInGame()); }, true, false},
        {"MaxDifficulty", [] { return ConfigValue(Config::GetDifficulty(GameMode::Classic)); }, 4, 6},
        {"MaxDifficultyMove", [] { return ConfigValue(Config::GetDifficulty(GameMode::Moves)); }, 4, 5},
        {"MaxDifficultyTime", [] { return ConfigValue(Config::GetDifficulty(GameMode::Countdown)); }, 4, 2},
        {"SeedNormal", [] { return ConfigValue(Config::GetSeed(GameMode::Classic)); }, 1, 100},
        {"SeedMove", [] { return ConfigValue(Config::GetSeed(GameMode::Moves)); }, 11, 101},
        {"SeedTime", [] { return ConfigValue(Config::GetSeed(GameMode::Countdown)); }, 73, 102},
        {"MoveModeUnlockLevel", [] { return ConfigValue(Config::MoveModeUnlockLevel()); }, 3, 9},
        {"CountdownModeUnlockLevel", [] { return ConfigValue(Config::CountdownModeUnlockLevel()); }, 6, 9},
        {"RateUsLevel", [] { return ConfigValue(Config::RateUsLevel()); }, 5, 9},
        {"AdSettings", [] { return Config::Read("AdSettings"); }, std::string(Config::DefaultAdSettingsJson),
         std::string("{}")},
        {"PurchaserAdSettings", [] { return Config::Read("PurchaserAdSettings"); },
         std::string(Config::DefaultPurchaserAdSettingsJson), std::string("{}")},
        {"DailyGiftCoinOne", [] { return ConfigValue(Config::GetDailyGiftCoin(0)); }, 35, 1},
        {"DailyGiftCoinTwo", [] { return ConfigValue(Config::GetDailyGiftCoin(1)); }, 25, 1},
        {"DailyGiftCoinThree", [] { return ConfigValue(Config::GetDailyGiftCoin(2)); }, 15, 1},
        {"DailyGiftChanceOne", [] { return ConfigValue(Config::GetDailyGiftChance(0)); }, 0.1f, 0.5f},
        {"DailyGiftChanceTwo", [] { return ConfigValue(Config::GetDailyGiftChance(1)); }, 0.4f, 0.5f},
        {"DailyGiftChanceThree", [] { return ConfigValue(Config::GetDailyGiftChance(2)); }, 1.0f, 0.5f},
        {"DailyGiftRewardedMultiplier", [] { return ConfigValue(Config::DailyGiftRewardedMultiplier()); }, 2,
         3},
        {"StreakRewardBase", [] { return ConfigValue(Config::StreakRewardBase()); }, 5, 6},
        {"StreakRewardMultiplier", [] { return ConfigValue(Config::StreakRewardMultiplier()); }, 1, 2},
        {"StreakRewardCap", [] { return ConfigValue(Config::StreakRewardCap()); }, 50, 60},
        {"GenerationArray", [] { return ConfigValue(Config::GenerationArray()); }, 0, 1},
        {"CountdownAllowingExitTime", [] { return ConfigValue(Config::CountdownAllowingExitTime()); }, 15,
         20},
        {"InitialSkipBoosterCount", [] { return ConfigValue(Config::InitialSkipBoosterCount()); }, 3, 0},
        {"InitialHintBoosterCount", [] { return ConfigValue(Config::InitialHintBoosterCount()); }, 3, 0},
        {"InitialKeyBoosterCount", [] { return ConfigValue(Config::InitialKeyBoosterCount()); }, 3, 0},
        {"InitialCoinCount", [] { return ConfigValue(Config::InitialCoinCount()); }, 250, 0},
        {"FailCoin", [] { return ConfigValue(Config::FailCoin()); }, 1, 0},
        {"DailyRewardCoin", [] { return ConfigValue(Config::DailyRewardCoin()); }, 25, 0},
        {"HintOfferOneQuantity", [] { return ConfigValue(Config::HintOfferOneQuantity()); }, 1, 7},
        {"HintOfferOneCost", [] { return ConfigValue(Config::HintOfferOneCost()); }, 100, 7},
        {"HintOfferTwoQuantity", [] { return ConfigValue(Config::HintOfferTwoQuantity()); }, 3, 7},
        {"HintOfferTwoCost", [] { return ConfigValue(Config::HintOfferTwoCost()); }, 250, 7},
        {"SkipOfferOneQuantity", [] { return ConfigValue(Config::SkipOfferOneQuantity()); }, 1, 7},
        {"SkipOfferOneCost", [] { return ConfigValue(Config::SkipOfferOneCost()); }, 150, 7},
        {"SkipOfferTwoQuantity", [] { return ConfigValue(Config::SkipOfferTwoQuantity()); }, 3, 7},
        {"SkipOfferTwoCost", [] { return ConfigValue(Config::SkipOfferTwoCost()); }, 375, 7},
        {"KeyOfferOneQuantity", [] { return ConfigValue(Config::KeyOfferOneQuantity()); }, 1, 7},
        {"KeyOfferOneCost", [] { return ConfigValue(Config::KeyOfferOneCost()); }, 100, 7},
        {"KeyOfferTwoQuantity", [] { return ConfigValue(Config::KeyOfferTwoQuantity()); }, 3, 7},
        {"KeyOfferTwoCost", [] { return ConfigValue(Config::KeyOfferTwoCost()); }, 250, 7},
        {"UpdateMessage", [] { return ConfigValue(Config::UpdateMessage()); }, update, std::string("u")},
        {"NewAppMessage", [] { return ConfigValue(Config::NewAppMessage()); }, update, std::string("n")},
        {"AppVersioniOS", [] { return ConfigValue(Config::AppVersioniOS()); }, std::string("1.0.4"),
         std::string("2.0.0")},
        {"ShowiOS", [] { return ConfigValue(Config::ShowiOS()); }, false, true},
        {"CanBeContinueiOS", [] { return ConfigValue(Config::CanBeContinueiOS()); }, true, false},
        {"NewAppUrliOS", [] { return ConfigValue(Config::NewAppUrliOS()); },
         std::string("https://apps.apple.com/search?term=numora"), std::string("x")},
        {"AppVersionAndroid", [] { return ConfigValue(Config::AppVersionAndroid()); }, 7, 8},
        {"ShowAndroid", [] { return ConfigValue(Config::ShowAndroid()); }, false, true},
        {"CanBeContinueAndroid", [] { return ConfigValue(Config::CanBeContinueAndroid()); }, true, false},
        {"NewAppUrlAndroid", [] { return ConfigValue(Config::NewAppUrlAndroid()); },
         std::string("https://play.google.com/store/search?q=numora&c=apps"), std::string("x")},
        {"ShareBaseUrl", [] { return ConfigValue(Config::ShareBaseUrl()); }, std::string(""),
         std::string("https://numora.example/play")},
    };
}

// Writes a value in the form the getters expect, chosen at compile time from the type the variant
// holds. The store calls used here have no bool, so true becomes the int 1 and false the int 0.
void Store(const std::string& key, const ConfigValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                Platform::PlayerPrefs::SetInt(key, v);
            else if constexpr (std::is_same_v<T, float>)
                Platform::PlayerPrefs::SetFloat(key, v);
            else if constexpr (std::is_same_v<T, bool>)
                Platform::PlayerPrefs::SetInt(key, v ? 1 : 0);
            else
                Platform::PlayerPrefs::SetString(key, v);
        },
        value);
}

TEST_F(ConfigTest, EveryGetterGivesItsCodeDefaultOnAnEmptyStore) {
    for (const auto& c : Getters()) EXPECT_EQ(c.read(), c.expectedDefault) << c.key;
}

TEST_F(ConfigTest, EveryGetterReadsTheStoreUnderItsOwnKey) {
    for (const auto& c : Getters()) {
        Store(c.key, c.stored);
        // Variants are equal only if they hold the same type and the same value, so an int 1 would
        // not pass for true.
        EXPECT_EQ(c.read(), c.stored) << c.key;
        // Only one key is stored at a time. A getter that reads another row's key therefore finds
        // nothing and gives its default, which differs from the stored value.
        Platform::PlayerPrefs::DeleteAll();
    }
}

// The getter of a key, as the game reads it.
std::function<ConfigValue()> GetterOf(const std::string& key) {
    // Returns a copy of the function, since the table is a temporary that ends with this loop.
    for (auto& c : Getters())
        if (c.key == key) return c.read;
    // Records the failure without ending the test, so a callable must still be returned; an empty
    // std::function would throw when the caller uses it.
    ADD_FAILURE() << "no getter for " << key;
    return [] { return ConfigValue(); };
}

// One value to store and what its getter must give back. For an accepted value, value and expected
// are the same.
struct RangeCase {
    const char* key;
    ConfigValue value;
    ConfigValue expected;  // the code default when refused
    const char* shown;     // in the log line; nullptr when the value is accepted
};

// Several limits are tried from both sides: a cost of 1'000'000 is accepted and 1'000'001 refused,
// a message of 1024 bytes is accepted and one of 1025 refused. Long texts appear in the log by
// their size only, for example 10 + 2048 = 2058 bytes for the long address.
std::vector<RangeCase> RangeCases() {
    const std::string update = Config::DefaultUpdateMessage;
    // NaN compares false with both ends of a range, so a check written as "below the minimum or
    // above the maximum" would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {
        // prices and quantities at least 1
        {"HintOfferOneCost", -1000, 100, "-1000"},
        {"HintOfferTwoCost", 0, 250, "0"},
        {"KeyOfferOneCost", 1'000'001, 100, "1000001"},
        {"SkipOfferTwoQuantity", 0, 3, "0"},
        {"KeyOfferOneQuantity", 1001, 1, "1001"},
        {"HintOfferOneQuantity", 1, 1, nullptr},
        {"KeyOfferTwoCost", 1'000'000, 1'000'000, nullptr},
        // rewards and starting amounts at least 0
        {"StreakRewardBase", -5, 5, "-5"},
        {"StreakRewardMultiplier", -1, 1, "-1"},
        {"StreakRewardCap", -50, 50, "-50"},
        {"DailyGiftCoinTwo", -1, 25, "-1"},
        {"FailCoin", -352, 1, "-352"},
        {"DailyRewardCoin", -25, 25, "-25"},
        {"InitialCoinCount", -1, 250, "-1"},
        {"InitialHintBoosterCount", 1001, 3, "1001"},
        {"FailCoin", 0, 0, nullptr},
        {"DailyGiftRewardedMultiplier", 0, 2, "0"},
        // chances 0..1
        {"DailyGiftChanceOne", 1.5f, 0.1f, "1.5"},
        {"DailyGiftChanceTwo", -0.1f, 0.4f, "-0.1"},
        {"DailyGiftChanceThree", nan, 1.0f, "nan"},
        {"DailyGiftChanceOne", 0.0f, 0.0f, nullptr},
        // chapters and levels
        {"MoveModeUnlockLevel", 0, 3, "0"},
        {"CountdownModeUnlockLevel", -6, 6, "-6"},
        {"RateUsLevel", 0, 5, "0"},
        {"CountdownAllowingExitTime", -1, 15, "-1"},
        {"AppVersionAndroid", -1, 7, "-1"},
        {"AppVersionAndroid", 0, 0, nullptr},
        // the builders clamp the difficulty themselves
        {"MaxDifficulty", -5, -5, nullptr},
        {"MaxDifficultyTime", 9, 9, nullptr},
        // texts
        {"NewAppMessage", std::string(900 * 1024, 'x'), update, "a text of 921600 bytes"},
        {"UpdateMessage", std::string(1025, 'x'), update, "a text of 1025 bytes"},
        {"UpdateMessage", std::string(1024, 'x'), std::string(1024, 'x'), nullptr},
        {"NewAppUrlAndroid", "https://x/" + std::string(2048, 'a'),
         std::string("https://play.google.com/store/search?q=numora&c=apps"), "a text of 2058 bytes"},
        {"AppVersioniOS", std::string(65, '1'), std::string("1.0.4"), "a text of 65 bytes"},
        {"AdSettings", std::string(17 * 1024, ' '), std::string(Config::DefaultAdSettingsJson),
         "a text of 17408 bytes"},
    };
}

// Equal, or both NaN.
bool SameValue(const ConfigValue& a, const ConfigValue& b) {
    // NaN is not equal to itself, so the plain comparison below would call two NaN values
    // different.
    if (const float* x = std::get_if<float>(&a); x && std::isnan(*x))
        return std::holds_alternative<float>(b) && std::isnan(std::get<float>(b));
    return a == b;
}

TEST_F(ConfigTest, StoredValuesOutsideTheirRangeReadAsTheDefaultWithOneLogLine) {
    Platform::Log::SetConsoleEnabled(false);
    for (const RangeCase& c : RangeCases()) {
        SCOPED_TRACE(c.key);
        // A fresh capture for each row keeps the counts below from adding up over the table.
        Platform::LogCapture log;
        Store(c.key, c.value);
        const auto read = GetterOf(c.key);
        EXPECT_TRUE(SameValue(read(), c.expected));
        // Reading again must give the default again, while the counts below still allow one log
        // line for both reads: a refused value is reported once, not at every read.
        EXPECT_TRUE(SameValue(read(), c.expected)) << "the second read";
        // For an accepted value the text ends after the equals sign, so it would match a report
        // with any value and its count must be 0.
        const std::string line =
            std::string("Configuration value ") + c.key + " = " + (c.shown ? c.shown : "");
        EXPECT_EQ(log.Count(line), c.shown ? 1u : 0u);
        // Some accepted values equal the default, such as a HintOfferOneQuantity of 1. For those
        // only the absent log line tells acceptance from refusal.
        EXPECT_EQ(log.Count("out of its range"), c.shown ? 1u : 0u);
        Platform::PlayerPrefs::DeleteAll();
    }
    Platform::Log::SetConsoleEnabled(true);
}

// Remote values arrive as text and go through the same limits after conversion. Four of the six
// are refused; 180 and 2 are within range and must come through unchanged.
TEST_F(ConfigTest, FetchedValuesOutsideTheirRangeReadAsTheDefault) {
    auto remote = std::make_shared<RemoteValues>();
    remote->values["HintOfferOneCost"] = {"-1000", ConfigValueSource::RemoteValue};
    remote->values["StreakRewardBase"] = {"-7", ConfigValueSource::RemoteValue};
    remote->values["DailyGiftChanceOne"] = {"2", ConfigValueSource::RemoteValue};
    remote->values["NewAppMessage"] = {std::string(900 * 1024, 'x'), ConfigValueSource::RemoteValue};
    remote->values["SkipOfferOneCost"] = {"180", ConfigValueSource::RemoteValue};
    remote->values["HintOfferOneQuantity"] = {"2", ConfigValueSource::RemoteValue};
    Config::SetRemoteSource(remote);
    Platform::Log::SetConsoleEnabled(false);
    Platform::LogCapture log;
    // The two halves are judged separately: the cost of -1000 falls back to 100 while the fetched
    // quantity of 2 is kept.
    EXPECT_EQ(Config::GetBoosterOffer("HintOfferOneCost", "HintOfferOneQuantity"), std::make_pair(100, 2));
    EXPECT_EQ(Config::StreakRewardBase(), 5);
    EXPECT_EQ(Config::GetDailyGiftChance(0), 0.1f);
    EXPECT_EQ(Config::NewAppMessage(), Config::DefaultUpdateMessage);
    EXPECT_EQ(Config::SkipOfferOneCost(), 180);
    // The generic Read applies the range as well, so it can't be used to get at the raw value.
    EXPECT_EQ(std::get<int>(Config::Read("HintOfferOneCost")), 100);
    Platform::Log::SetConsoleEnabled(true);
    // This cost was read twice, through the offer and through Read, yet is reported once.
    EXPECT_EQ(log.Count("Configuration value HintOfferOneCost = -1000 is out of its range; using 100"), 1u);
    // One line for each refused key: HintOfferOneCost, StreakRewardBase, DailyGiftChanceOne and
    // NewAppMessage.
    EXPECT_EQ(log.Count("out of its range"), 4u);
}

TEST_F(ConfigTest, DefinitionsListEveryKeyWithItsGetterType) {
    std::set<std::string> expected;
    for (const auto& c : Getters()) {
        expected.insert(c.key);
        auto it = Config::ConfigDefinitions().find(c.key);
        ASSERT_NE(it, Config::ConfigDefinitions().end()) << c.key;
        // Derives the expected type from what the default holds, so the table needs no separate
        // type column that could drift from the getter.
        const ValueType type = std::visit(
            [](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>)
                    return ValueType::Integer;
                else if constexpr (std::is_same_v<T, float>)
                    return ValueType::Float;
                else if constexpr (std::is_same_v<T, bool>)
                    return ValueType::Boolean;
                else
                    return ValueType::String;
            },
            c.expectedDefault);
        EXPECT_EQ(it->second, type) << c.key;
    }
    // The loop above finds getters without a definition; comparing the whole sets also finds
    // definitions without a getter.
    std::set<std::string> actual;
    for (const auto& [key, type] : Config::ConfigDefinitions()) actual.insert(key);
    EXPECT_EQ(actual, expected);
}

// The stored int is compared with 1 rather than tested for being non-zero, so 2 and -1 read as
// false although StartInGame defaults to true.
TEST_F(ConfigTest, ABooleanIsTrueOnlyForAStoredOne) {
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (auto [stored, expected] : cases) {
        Platform::PlayerPrefs::SetInt("StartInGame", stored);
        EXPECT_EQ(Config::StartInGame(), expected) << stored;
    }
    // A bool kept as another type is not there for an int read: the default holds.
    Platform::PlayerPrefs::SetString("ShowiOS", "1");
    EXPECT_FALSE(Config::ShowiOS());
}

TEST_F(ConfigTest, ModesOutsideTheEnumGiveFixedAnswersWithoutReading) {
    // The stored 6 tells the two possible answers apart: a fallback that read the classic key
    // would give 6 instead of the fixed 4.
    Platform::PlayerPrefs::SetInt("MaxDifficulty", 6);
    EXPECT_EQ(Config::GetDifficulty(static_cast<GameMode>(3)), 4);
    EXPECT_EQ(Config::GetDifficulty(static_cast<GameMode>(-1)), 4);
    EXPECT_EQ(Config::GetSeed(static_cast<GameMode>(3)), 0);
}

// The daily gift has three entries, so -1 and 3 are the nearest indices outside 0..2. RateUsLevel
// is an existing key, but not one of the two that unlock a mode.
TEST_F(ConfigTest, LookupsRejectKeysAndIndicesOutsideTheirSets) {
    EXPECT_EQ(Config::GetModeUnlockLevel("MoveModeUnlockLevel"), 3);
    EXPECT_EQ(Config::GetModeUnlockLevel("CountdownModeUnlockLevel"), 6);
    // Turns the exception into its text so that each check fits on one line. Another exception
    // type is not caught here and fails the test.
    auto message = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { Config::GetModeUnlockLevel("RateUsLevel"); }),
              "Undefined key for Mode Unlock Level");
    for (int index : {-1, 3}) {
        EXPECT_EQ(message([=] { Config::GetDailyGiftCoin(index); }), "Index out of the range");
        EXPECT_EQ(message([=] { Config::GetDailyGiftChance(index); }), "Index out of the range");
    }
}

// Each name is looked up only among the keys of its own kind, and an unknown one gives 0 without
// spoiling the other half. HintOfferOneCost is a valid cost but not a count, so using it for both
// gives {100, 0}.
TEST_F(ConfigTest, BoosterOfferMatchesCostAndCountKeysIndependently) {
    struct Case {
        const char* cost;
        const char* count;
        std::pair<int, int> expected;
    };
    const Case cases[] = {
        {"KeyOfferTwoCost", "KeyOfferTwoQuantity", {250, 3}},
        {"SkipOfferTwoCost", "HintOfferOneQuantity", {375, 1}},
        {"NotACost", "SkipOfferTwoQuantity", {0, 3}},
        {"HintOfferOneCost", "HintOfferOneCost", {100, 0}},
        {"HintOfferOneQuantity", "NotACount", {0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(Config::GetBoosterOffer(c.cost, c.count), c.expected) << c.cost;
    // Shows that the offer reads the store like the single getters do, instead of returning fixed
    // numbers.
    Platform::PlayerPrefs::SetInt("KeyOfferTwoCost", 999);
    EXPECT_EQ(Config::GetBoosterOffer("KeyOfferTwoCost", "x").first, 999);
}

// Both default texts are separate constants but must parse to the same settings, with one layer.
TEST_F(ConfigTest, AdSettingsDefaultsParseToOneLayer) {
    const AdSettings expected{false, 3, 90, false, {AdLayer{1, 6, 100}}};
    EXPECT_EQ(Config::AdSettings(), expected);
    EXPECT_EQ(Config::PurchaserAdSettings(), expected);
}

TEST_F(ConfigTest, StoredAdSettingsAreParsedAndMissingMembersStayEmpty) {
    Platform::PlayerPrefs::SetString(
        "AdSettings",
        R"({"ShowAppOpenOnStart":true,"OverridePurchaser":true,"Layers":[{"StartingDay":2},{"LevelInterval":4,"TimeInterval":30}]})");
    // Members absent from the text become 0 or false and are not filled from the default settings:
    // the first layer has only its day, the second only its two intervals.
    const AdSettings expected{true, 0, 0, true, {AdLayer{2, 0, 0}, AdLayer{0, 4, 30}}};
    EXPECT_EQ(Config::AdSettings(), expected);
    // An object without members is still readable, so the result is the empty settings and not the
    // fallback.
    Platform::PlayerPrefs::SetString("PurchaserAdSettings", "{}");
    EXPECT_EQ(Config::PurchaserAdSettings(), AdSettings{});
}

// A single unsuitable member rejects the whole text; no partly read settings are returned. The
// rows cover broken JSON, a top level that is no object, and members of the wrong type, among them
// 1.5 and 3000000000, which don't fit a 32-bit integer.
TEST_F(ConfigTest, UnreadableAdSettingsAreLoggedAndTheDefaultIsUsed) {
    const AdSettings fallback = *AdSettings::Parse(Config::DefaultAdSettingsJson);
    const char* broken[] = {"",
                            "{",
                            "[]",
                            "42",
                            R"({"AppOpenInterval":"90"})",
                            R"({"AppOpenInterval":1.5})",
                            R"({"AppOpenInterval":3000000000})",
                            R"({"ShowAppOpenOnStart":1})",
                            R"({"Layers":{"StartingDay":1}})",
                            R"({"Layers":[7]})"};
    Platform::Log::SetConsoleEnabled(false);
    for (const char* text : broken) {
        Platform::LogCapture log;
        // Each text is read once under its own capture, so the count of 1 belongs to this text
        // alone.
        Platform::PlayerPrefs::SetString("AdSettings", text);
        EXPECT_EQ(Config::AdSettings(), fallback) << text;
        EXPECT_EQ(log.Count("AdSettings could not be read"), 1u) << text;
    }
    Platform::Log::SetConsoleEnabled(true);
}

// The defaults handed to the remote side are the values now in force: the stored 5 must appear for
// MaxDifficulty, not the code default of 4.
TEST_F(ConfigTest, RemoteDefaultsCoverTheRegisteredKeysWithTheirCurrentValues) {
    Platform::PlayerPrefs::SetInt("MaxDifficulty", 5);
    std::map<std::string, ConfigValue> defaults;
    for (auto& [key, value] : Config::RemoteDefaults()) defaults.emplace(key, value);
    EXPECT_EQ(defaults.at("MaxDifficulty"), ConfigValue(5));
    EXPECT_EQ(defaults.at("StartInGame"), ConfigValue(true));
    EXPECT_EQ(defaults.at("DailyGiftChanceTwo"), ConfigValue(0.4f));
    EXPECT_EQ(defaults.at("AdSettings"), ConfigValue(std::string(Config::DefaultAdSettingsJson)));
    for (const char* forcedUpdateKey :
         {"UpdateMessage", "NewAppMessage", "AppVersioniOS", "ShowiOS", "CanBeContinueiOS", "NewAppUrliOS",
          "AppVersionAndroid", "ShowAndroid", "CanBeContinueAndroid", "NewAppUrlAndroid"})
        EXPECT_FALSE(defaults.contains(forcedUpdateKey)) << forcedUpdateKey;
    // Together with the ten absences above, this proves that no other key is left out. A new key
    // that isn't passed to the remote side changes the count and must be listed above.
    EXPECT_EQ(defaults.size() + 10, Config::Keys().size());
}

// The store is given values that differ from the remote ones, so each read shows which side
// answered. Setting a source switches all the reads below at once, also for keys it doesn't know.
TEST_F(ConfigTest, WithRemoteValuesInForceReadsGoToTheRemoteSourceOnly) {
    auto remote = std::make_shared<RemoteValues>();
    remote->values["MaxDifficulty"] = {"6", ConfigValueSource::RemoteValue};
    remote->values["SeedMove"] = {"4294967297", ConfigValueSource::RemoteValue};  // wraps to 1
    // A value the remote side marks as its own default is used like a fetched one; the mark shows
    // only through GetValueSource.
    remote->values["DailyGiftChanceOne"] = {"0.75", ConfigValueSource::DefaultValue};
    remote->values["StartInGame"] = {"false", ConfigValueSource::RemoteValue};
    remote->values["UpdateMessage"] = {"Update now", ConfigValueSource::RemoteValue};
    Platform::PlayerPrefs::SetInt("MaxDifficulty", 2);
    // Both the store and the code default say true for this key, so the false expected below can
    // come only from the remote side.
    Platform::PlayerPrefs::SetInt("CanBeContinueAndroid", 1);

    EXPECT_FALSE(Config::HasRemote());
    EXPECT_EQ(Config::GetValueSource("MaxDifficulty"), ConfigValueSource::StaticValue);
    Config::SetRemoteSource(remote);
    EXPECT_TRUE(Config::HasRemote());

    EXPECT_EQ(Config::GetDifficulty(GameMode::Classic), 6);
    EXPECT_EQ(Config::GetSeed(GameMode::Moves), 1);
    EXPECT_EQ(Config::GetDailyGiftChance(0), 0.75f);
    EXPECT_FALSE(Config::StartInGame());
    EXPECT_EQ(Config::UpdateMessage(), "Update now");
    // Neither fetched nor registered: the remote side's empty value, not the code default nor the store.
    EXPECT_FALSE(Config::CanBeContinueAndroid());
    // The code default is 7; the 0 is within this key's range, so the range check doesn't replace
    // it.
    EXPECT_EQ(Config::AppVersionAndroid(), 0);
    EXPECT_EQ(Config::NewAppUrliOS(), "");
    EXPECT_EQ(Config::GetValueSource("MaxDifficulty"), ConfigValueSource::RemoteValue);
    EXPECT_EQ(Config::GetValueSource("DailyGiftChanceOne"), ConfigValueSource::DefaultValue);
    EXPECT_EQ(Config::GetValueSource("ShowiOS"), ConfigValueSource::StaticValue);

    Config::SetRemoteSource(nullptr);
    // The local 2 is back, so using the remote 6 did not overwrite the store.
    EXPECT_EQ(Config::GetDifficulty(GameMode::Classic), 2);
}

// Ad settings differ from the plain getters here: the empty text of an unfetched key can't be
// parsed, so the default settings are used and the failure is logged, where a number would just
// read as 0.
TEST_F(ConfigTest, AnEmptyRemoteAdSettingsFallsBackToTheDefaultSettings) {
    Config::SetRemoteSource(std::make_shared<RemoteValues>());
    Platform::Log::SetConsoleEnabled(false);
    Platform::LogCapture log;
    EXPECT_EQ(Config::AdSettings(), *AdSettings::Parse(Config::DefaultAdSettingsJson));
    Platform::Log::SetConsoleEnabled(true);
    EXPECT_EQ(log.Count("AdSettings could not be read"), 1u);
}

TEST(RemoteConfigValue, ConvertsTextToEachType) {
    struct Case {
        const char* text;
        int64_t asLong;
        double asDouble;
        bool asBool;
    };
    // Long values drop the fraction toward zero, so -2.9 gives -2. The largest int64 must come out
    // exact, which a detour through double would not allow, and 1e30 is too big for it and gives 0
    // while the double keeps it. Text with a tail, such as 12abc, counts as no number at all. The
    // numbers are true only for 1, and Yes shows that the words ignore case.
    const Case cases[] = {
        {"42", 42, 42.0, false},      {"+7", 7, 7.0, false},
        {"-3", -3, -3.0, false},      {"1", 1, 1.0, true},
        {"2.9", 2, 2.9, false},       {"-2.9", -2, -2.9, false},
        {"1e3", 1000, 1000.0, false}, {"9223372036854775807", INT64_MAX, 9223372036854775807.0, false},
        {"1e30", 0, 1e30, false},     {"true", 0, 0.0, true},
        {"Yes", 0, 0.0, true},        {"on", 0, 0.0, true},
        {"false", 0, 0.0, false},     {"", 0, 0.0, false},
        {"12abc", 0, 0.0, false},
    };
    for (const auto& c : cases) {
        RemoteConfigValue v(c.text, ConfigValueSource::RemoteValue);
        EXPECT_EQ(v.LongValue(), c.asLong) << c.text;
        EXPECT_DOUBLE_EQ(v.DoubleValue(), c.asDouble) << c.text;
        EXPECT_EQ(v.BooleanValue(), c.asBool) << c.text;
        EXPECT_EQ(v.StringValue(), c.text);
    }
    // A default-built value reports StaticValue, which is how a key without a fetched value is
    // told apart.
    EXPECT_EQ(RemoteConfigValue().Source(), ConfigValueSource::StaticValue);
    EXPECT_EQ(Game::Models::ToString(ConfigValueSource::RemoteValue), "RemoteValue");
}

}  // namespace
