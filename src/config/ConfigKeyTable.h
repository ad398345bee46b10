#pragma once

// Every key of the configuration catalogue, in its documented order, as
//   KIND(name, code default, registered as a remote default)
// with KIND one of INT, FLOAT, BOOL, STRING, JSON (a string holding JSON).
// Adding a key is this one line: its name constant (ConfigKeys::name), its
// catalogue entry and its getter (Config::name(), not for JSON keys, which
// have parsed getters) all come from it.
#define NUMORA_CONFIG_KEYS(INT, FLOAT, BOOL, STRING, JSON)                  \
    BOOL(StartInGame, true, true)                                           \
    INT(MaxDifficulty, 4, true)                                             \
    INT(MaxDifficultyMove, 4, true)                                         \
    INT(MaxDifficultyTime, 4, true)                                         \
    INT(SeedNormal, 1, true)                                                \
    INT(SeedMove, 11, true)                                                 \
    INT(SeedTime, 73, true)                                                 \
    INT(MoveModeUnlockLevel, 3, true)                                       \
    INT(CountdownModeUnlockLevel, 6, true)                                  \
    INT(RateUsLevel, 5, true)                                               \
    JSON(AdSettings, Config::DefaultAdSettingsJson, true)                   \
    JSON(PurchaserAdSettings, Config::DefaultPurchaserAdSettingsJson, true) \
    INT(DailyGiftCoinOne, 35, true)                                         \
    INT(DailyGiftCoinTwo, 25, true)                                         \
    INT(DailyGiftCoinThree, 15, true)                                       \
    FLOAT(DailyGiftChanceOne, 0.1f, true)                                   \
    FLOAT(DailyGiftChanceTwo, 0.4f, true)                                   \
    FLOAT(DailyGiftChanceThree, 1.0f, true)                                 \
    INT(DailyGiftRewardedMultiplier, 2, true)                               \
    INT(StreakRewardBase, 5, true)                                          \
    INT(StreakRewardMultiplier, 1, true)                                    \
    INT(StreakRewardCap, 50, true)                                          \
    INT(GenerationArray, 0, true)                                           \
    INT(CountdownAllowingExitTime, 15, true)                                \
    INT(InitialSkipBoosterCount, 3, true)                                   \
    INT(InitialHintBoosterCount, 3, true)                                   \
    INT(InitialKeyBoosterCount, 3, true)                                    \
    INT(InitialCoinCount, 250, true)                                        \
    INT(FailCoin, 1, true)                                                  \
    INT(DailyRewardCoin, 25, true)                                          \
    INT(HintOfferOneQuantity, 1, true)                                      \
    INT(HintOfferOneCost, 100, true)                                        \
    INT(HintOfferTwoQuantity, 3, true)                                      \
    INT(HintOfferTwoCost, 250, true)                                        \
    INT(SkipOfferOneQuantity, 1, true)                                      \
    INT(SkipOfferOneCost, 150, true)                                        \
    INT(SkipOfferTwoQuantity, 3, true)                                      \
    INT(SkipOfferTwoCost, 375, true)                                        \
    INT(KeyOfferOneQuantity, 1, true)                                       \
    INT(KeyOfferOneCost, 100, true)                                         \
    INT(KeyOfferTwoQuantity, 3, true)                                       \
    INT(KeyOfferTwoCost, 250, true)                                         \
    STRING(UpdateMessage, Config::DefaultUpdateMessage, false)              \
    STRING(NewAppMessage, Config::DefaultUpdateMessage, false)              \
    STRING(AppVersioniOS, "1.0.4", false)                                   \
    BOOL(ShowiOS, false, false)                                             \
    BOOL(CanBeContinueiOS, true, false)                                     \
    STRING(NewAppUrliOS, Config::DefaultNewAppUrliOS, false)                \
    INT(AppVersionAndroid, 7, false)                                        \
    BOOL(ShowAndroid, false, false)                                         \
    BOOL(CanBeContinueAndroid, true, false)                                 \
    STRING(NewAppUrlAndroid, Config::DefaultNewAppUrlAndroid, false)        \
    STRING(ShareBaseUrl, "", true)
