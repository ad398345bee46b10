#pragma once

// Every key of the configuration catalogue, in its documented order, as
//   INT(name, code default, registered as a remote default, lowest, highest)
//   FLOAT(name, code default, registered as a remote default, lowest, highest)
//   BOOL(name, code default, registered as a remote default)
//   STRING(name, code default, registered as a remote default, longest in bytes)
//   JSON(name, code default, registered as a remote default, longest in bytes)
// JSON is a string holding JSON. A stored or fetched value outside its range
// reads as the code default. Adding a key is this one line: its name constant
// (ConfigKeys::name), its catalogue entry and its getter (Config::name(), not
// for JSON keys, which have parsed getters) all come from it.
//
// Unbounded on purpose: the difficulty caps (the level builders clamp them),
// the seeds (any int is a seed) and "GenerationArray" (its reader refuses
// what is no number pool).
#define NUMORA_CONFIG_KEYS(INT, FLOAT, BOOL, STRING, JSON)                                           \
    BOOL(StartInGame, true, true)                                                                    \
    INT(MaxDifficulty, 4, true, Config::LowestInt, Config::HighestInt)                               \
    INT(MaxDifficultyMove, 4, true, Config::LowestInt, Config::HighestInt)                           \
    INT(MaxDifficultyTime, 4, true, Config::LowestInt, Config::HighestInt)                           \
    INT(SeedNormal, 1, true, Config::LowestInt, Config::HighestInt)                                  \
    INT(SeedMove, 11, true, Config::LowestInt, Config::HighestInt)                                   \
    INT(SeedTime, 73, true, Config::LowestInt, Config::HighestInt)                                   \
    INT(MoveModeUnlockLevel, 3, true, 1, Config::LastChapter)                                        \
    INT(CountdownModeUnlockLevel, 6, true, 1, Config::LastChapter)                                   \
    INT(RateUsLevel, 5, true, 1, Config::LastChapter)                                                \
    JSON(AdSettings, Config::DefaultAdSettingsJson, true, Config::LongestSettings)                   \
    JSON(PurchaserAdSettings, Config::DefaultPurchaserAdSettingsJson, true, Config::LongestSettings) \
    INT(DailyGiftCoinOne, 35, true, 0, Config::MostCoins)                                            \
    INT(DailyGiftCoinTwo, 25, true, 0, Config::MostCoins)                                            \
    INT(DailyGiftCoinThree, 15, true, 0, Config::MostCoins)                                          \
    FLOAT(DailyGiftChanceOne, 0.1f, true, 0, 1)                                                      \
    FLOAT(DailyGiftChanceTwo, 0.4f, true, 0, 1)                                                      \
    FLOAT(DailyGiftChanceThree, 1.0f, true, 0, 1)                                                    \
    INT(DailyGiftRewardedMultiplier, 2, true, 1, Config::HighestInt) /* the claim saturates */       \
    INT(StreakRewardBase, 5, true, 0, Config::MostCoins)                                             \
    INT(StreakRewardMultiplier, 1, true, 0, Config::MostCoins)                                       \
    INT(StreakRewardCap, 50, true, 0, Config::MostCoins)                                             \
    INT(GenerationArray, 0, true, Config::LowestInt, Config::HighestInt)                             \
    INT(CountdownAllowingExitTime, 15, true, 0, 3600)                                                \
    INT(InitialSkipBoosterCount, 3, true, 0, Config::MostBoosters)                                   \
    INT(InitialHintBoosterCount, 3, true, 0, Config::MostBoosters)                                   \
    INT(InitialKeyBoosterCount, 3, true, 0, Config::MostBoosters)                                    \
    INT(InitialCoinCount, 250, true, 0, Config::MostCoins)                                           \
    INT(FailCoin, 1, true, 0, Config::MostCoins)                                                     \
    INT(DailyRewardCoin, 25, true, 0, Config::MostCoins)                                             \
    INT(HintOfferOneQuantity, 1, true, 1, Config::MostBoosters)                                      \
    INT(HintOfferOneCost, 100, true, 1, Config::MostCoins)                                           \
    INT(HintOfferTwoQuantity, 3, true, 1, Config::MostBoosters)                                      \
    INT(HintOfferTwoCost, 250, true, 1, Config::MostCoins)                                           \
    INT(SkipOfferOneQuantity, 1, true, 1, Config::MostBoosters)                                      \
    INT(SkipOfferOneCost, 150, true, 1, Config::MostCoins)                                           \
    INT(SkipOfferTwoQuantity, 3, true, 1, Config::MostBoosters)                                      \
    INT(SkipOfferTwoCost, 375, true, 1, Config::MostCoins)                                           \
    INT(KeyOfferOneQuantity, 1, true, 1, Config::MostBoosters)                                       \
    INT(KeyOfferOneCost, 100, true, 1, Config::MostCoins)                                            \
    INT(KeyOfferTwoQuantity, 3, true, 1, Config::MostBoosters)                                       \
    INT(KeyOfferTwoCost, 250, true, 1, Config::MostCoins)                                            \
    STRING(UpdateMessage, Config::DefaultUpdateMessage, false, Config::LongestMessage)               \
    STRING(NewAppMessage, Config::DefaultUpdateMessage, false, Config::LongestMessage)               \
    STRING(AppVersioniOS, "1.0.4", false, Config::LongestVersion)                                    \
    BOOL(ShowiOS, false, false)                                                                      \
    BOOL(CanBeContinueiOS, true, false)                                                              \
    STRING(NewAppUrliOS, Config::DefaultNewAppUrliOS, false, Config::LongestLink)                    \
    INT(AppVersionAndroid, 7, false, 0, Config::HighestVersionCode)                                  \
    BOOL(ShowAndroid, false, false)                                                                  \
    BOOL(CanBeContinueAndroid, true, false)                                                          \
    STRING(NewAppUrlAndroid, Config::DefaultNewAppUrlAndroid, false, Config::LongestLink)            \
    STRING(ShareBaseUrl, "", true, Config::LongestLink)
