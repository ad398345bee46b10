#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/BoosterType.h"
#include "config/GameMode.h"
#include "platform/analytics/AnalyticsParameter.h"

namespace Korvanta::AnalyticsHelper {

// One paid ad impression as the ad mediation reports it.
struct AdImpression {
    std::string MediationPlatform;  // the mediation platform's name
    std::string NetworkName;        // the ad network that filled it
    std::string AdUnitIdentifier;   // the ad unit, as the impression names it
    std::string AdFormat;
    double Revenue = 0.0;  // in US dollars
};

// The game's one catalogue of analytics events: one method per fact. Each
// builds its app-analytics event at the call and hands it to
// AppAnalyticsController::DoAfterInitialize; its game-analytics part, where
// it has one, follows through ProgressionAnalyticsController and is built
// when it is sent. Events raised before a service is ready reach it, in the
// order raised, once it is; without the controller in the scene they are
// dropped. LogAdRevenue alone goes to the app-analytics service at once.
class AnalyticsLogger {
public:
    using GameMode = Game::Behaviours::GameMode;
    using BoosterType = Game::Behaviours::BoosterType;
    using Parameter = Platform::Analytics::Parameter;

    AnalyticsLogger() = delete;

    // level + ChapterLevelCount x (chapter - 1), for a 1-based chapter and level within it.
    static int TotalLevelIndex(int chapter, int level);

    static void LogLevelLoadedEvent(int totalLevelIndex, int chapter, int level, GameMode mode);
    // boosters: the uses of this level by booster name; one parameter (and field) each.
    static void LogLevelComplete(int chapter, int level, GameMode mode, int playTime, int moveCount,
                                 int starCount, int streak, const std::map<std::string, int>& boosters);
    static void LogChapterComplete(GameMode mode, int chapter);
    static void LogLevelReplay(int chapter, int level, GameMode mode, const std::string& claimType);
    static void LogRewardedAdSource(const std::string& source);
    static void LogDoYouLikeResult(bool yes);
    static void LogBoosterPurchase(BoosterType boosterType, int amount);
    // Sends what the impression reports; adUnitId is the unit the game asked for.
    static void LogAdRevenue(const std::string& adUnitId, const AdImpression& impression);
    static void LogActiveAdLayer(int adLayer);
    // A level opened from its code ("Moves-3-2"), outside the level funnel.
    static void LogSharedLevelOpened(const std::string& code);
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& parameterName, int value);
    static void LogEvent(const std::string& eventName, std::vector<Parameter> parameters);
};

}  // namespace Korvanta::AnalyticsHelper
