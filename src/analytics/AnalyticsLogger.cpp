/*
 * Turns facts about play, purchases and ads into named analytics events. The methods compose a
 * name, sometimes with the game mode or booster in it, and a parameter list, then pass them to
 * SendToApp, SendToGame or both. These two find the service's controller and leave it to run the
 * send now or hold it until the service is ready, so the logging method returns without knowing
 * whether anything went out.
 */
#include "analytics/AnalyticsLogger.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "analytics/AppAnalyticsController.h"
#include "analytics/ProgressionAnalyticsController.h"
#include "config/Config.h"
#include "platform/analytics/AnalyticsServices.h"

namespace Korvanta::AnalyticsHelper {
namespace {

using Game::Controllers::ProgressionAnalyticsController;
using Platform::Analytics::AnalyticsServices;
using Platform::Analytics::GameAnalyticsSdk;
using Platform::Analytics::ProgressionStatus;

// The closure owns the name and parameters, because it may run long after the caller's strings are
// gone. The service itself is looked up only when the closure runs.
void SendToApp(std::string name, std::vector<AnalyticsLogger::Parameter> parameters) {
    if (AppAnalyticsController* app = AppAnalyticsController::Instance())
        app->DoAfterInitialize([name = std::move(name), parameters = std::move(parameters)] {
            AnalyticsServices::Current().App().LogEvent(name, parameters);
        });
}

// The send function may be queued, so callers must capture by value; a captured reference to an
// argument would dangle by the time the SDK is handed in.
void SendToGame(std::function<void(GameAnalyticsSdk&)> send) {
    if (ProgressionAnalyticsController* game = ProgressionAnalyticsController::Instance())
        game->DoAfterInitialize([send = std::move(send)] { send(AnalyticsServices::Current().Game()); });
}

AnalyticsLogger::Parameter Integer(std::string name, std::int64_t value) {
    return {std::move(name), value};
}

AnalyticsLogger::Parameter Text(std::string name, std::string value) {
    return {std::move(name), std::move(value)};
}

std::string Chapter(int chapter) {
    return "Chapter " + std::to_string(chapter);
}

std::string Level(int level) {
    return "Level " + std::to_string(level);
}

}  // namespace

// In chapter 1 the second term is zero, so level 5 gives 5; level 1 of chapter 2 gives
// ChapterLevelCount + 1. Indexes stay distinct only while level lies between 1 and
// ChapterLevelCount.
int AnalyticsLogger::TotalLevelIndex(int chapter, int level) {
    return level + Game::Models::Config::ChapterLevelCount * (chapter - 1);
}

// The app event carries totalLevelIndex just as the caller passed it, while the funnel step is
// labelled from chapter and level, so the caller must keep the three consistent.
void AnalyticsLogger::LogLevelLoadedEvent(int totalLevelIndex, int chapter, int level, GameMode mode) {
    SendToApp("LevelLoaded_" + ToString(mode), {Integer("Level", totalLevelIndex)});
    SendToGame([=](GameAnalyticsSdk& game) {
        game.AddProgressionEvent(ProgressionStatus::Start, ToString(mode), Chapter(chapter), Level(level));
    });
}

void AnalyticsLogger::LogLevelComplete(int chapter, int level, GameMode mode, int playTime, int moveCount,
                                       int starCount, int streak,
                                       const std::map<std::string, int>& boosters) {
    std::vector<Parameter> parameters{Integer("Level", TotalLevelIndex(chapter, level)),
                                      Integer("PlayTime", playTime), Integer("MoveCount", moveCount),
                                      Integer("Stars", starCount), Integer("Streak", streak)};
    // The map iterates in key order, so boosters follow the five fixed parameters sorted by name;
    // an empty map adds nothing.
    for (const auto& [booster, count] : boosters) parameters.push_back(Integer(booster, count));
    SendToApp("LevelCompleted_" + ToString(mode), std::move(parameters));
    // The copying capture takes the whole booster map, not the reference, so the fields can still
    // be built if this runs later.
    SendToGame([=](GameAnalyticsSdk& game) {
        // A finish with no stars enters the funnel as a failure, one star or more as a completion.
        // The LevelCompleted_ events go out in both cases, so there only the star count tells them
        // apart.
        game.AddProgressionEvent(starCount > 0 ? ProgressionStatus::Complete : ProgressionStatus::Fail,
                                 ToString(mode), Chapter(chapter), Level(level));
        std::vector<GameAnalyticsSdk::Field> fields{{"chapter", chapter},     {"level", level},
                                                    {"playTime", playTime},   {"stars", starCount},
                                                    {"moveCount", moveCount}, {"streak", streak}};
        for (const auto& [booster, count] : boosters) fields.emplace_back(booster, count);
        game.AddDesignEvent("LevelCompleted_" + ToString(mode), fields);
    });
}

void AnalyticsLogger::LogChapterComplete(GameMode mode, int chapter) {
    SendToApp("ChapterCompleted_" + ToString(mode), {Integer("Chapter", chapter)});
}

void AnalyticsLogger::LogLevelReplay(int chapter, int level, GameMode mode, const std::string& claimType) {
    SendToApp("LevelReplay_" + ToString(mode),
              {Integer("Level", TotalLevelIndex(chapter, level)), Text("ReplayClaimedBy", claimType)});
    // A replay paid with a Key counts 0, every other kind 1.
    const double value = claimType == "Key" ? 0.0 : 1.0;
    SendToGame([=](GameAnalyticsSdk& game) {
        // Chapter 3, level 2 gives the mode's name followed by _3_2, using the level within its
        // chapter rather than the total index.
        game.AddDesignEvent(ToString(mode) + "_" + std::to_string(chapter) + "_" + std::to_string(level),
                            value);
    });
}

void AnalyticsLogger::LogRewardedAdSource(const std::string& source) {
    SendToApp("RewardedWatched", {Text("RewardedSource", source)});
}

void AnalyticsLogger::LogDoYouLikeResult(bool yes) {
    const std::string id = yes ? "rate_us_yes" : "rate_us_no";
    SendToApp(id, {});
    SendToGame([id](GameAnalyticsSdk& game) { game.AddDesignEvent(id); });
}

void AnalyticsLogger::LogBoosterPurchase(BoosterType boosterType, int amount) {
    const std::string id = ToString(boosterType) + "Purchased";
    SendToApp(id, {Integer("Quantity", amount)});
    SendToGame([id, amount](GameAnalyticsSdk& game) { game.AddDesignEvent(id, amount); });
}

void AnalyticsLogger::LogAdRevenue(const std::string& adUnitId, const AdImpression& impression) {
    (void)adUnitId;  // the impression names the unit it was shown in
    // Revenue goes as a floating-point value, and the currency is fixed because the impression
    // reports US dollars.
    const Parameter parameters[] = {Text("ad_platform", impression.MediationPlatform),
                                    Text("ad_source", impression.NetworkName),
                                    Text("ad_unit_name", impression.AdUnitIdentifier),
                                    Text("ad_format", impression.AdFormat),
                                    {"value", impression.Revenue},
                                    Text("currency", "USD")};
    AnalyticsServices::Current().App().LogEvent("ad_impression", parameters);
}

void AnalyticsLogger::LogActiveAdLayer(int adLayer) {
    SendToApp("ActiveAdLayer", {Integer("AdLayer", adLayer)});
}

void AnalyticsLogger::LogSharedLevelOpened(const std::string& code) {
    SendToApp("SharedLevelOpened", {Text("Code", code)});
}

void AnalyticsLogger::LogEvent(const std::string& eventName) {
    SendToApp(eventName, {});
}

void AnalyticsLogger::LogEvent(const std::string& eventName, const std::string& parameterName, int value) {
    SendToApp(eventName, {Integer(parameterName, value)});
}

// Taken by value so that a caller's temporary list can be moved all the way into the queued
// closure.
void AnalyticsLogger::LogEvent(const std::string& eventName, std::vector<Parameter> parameters) {
    SendToApp(eventName, std::move(parameters));
}

}  // namespace Korvanta::AnalyticsHelper
