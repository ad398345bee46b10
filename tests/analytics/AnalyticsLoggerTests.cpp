/*
 * Compares the events AnalyticsLogger sends with the exact JSON expected in the app and game
 * queues, time stamps removed. Whole lists of lines are compared, so a missing, extra or reordered
 * event or parameter fails. The first test goes through a table of calls; the other two cover when
 * events arrive, held back until a service is ready, and what happens with no controllers to take
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analytics/AnalyticsLogger.h"
#include "analytics/AnalyticsRig.h"
#include "platform/log/Log.h"

namespace {

using AnalyticsTest::AnalyticsRig;
using Game::Behaviours::BoosterType;
using Game::Behaviours::GameMode;
using Korvanta::AnalyticsHelper::AdImpression;
using Korvanta::AnalyticsHelper::AnalyticsLogger;
using Lines = std::vector<std::string>;

TEST(AnalyticsLogger, EveryEventOfTheCatalogueWithItsParametersInOrder) {
    // One call and the lines it must leave in the two queues. An empty list is a check as well:
    // that service must receive nothing.
    struct Case {
        const char* what;
        std::function<void()> log;
        Lines app, game;
    };
    // Some values depend on the arguments in ways easy to miss. A replay paid with "Key" reaches
    // the game service with value 0.0, one paid with "ProgressKey" with 1.0. The app service gets
    // one running level number, while the game service gets chapter and level apart.
    const Case cases[] = {
        {"level loaded (chapter 3, level 5 of Moves)",
         [] {
             // The running number fits six levels to a chapter: two full chapters are 12, plus
             // level 5 makes 17.
             AnalyticsLogger::LogLevelLoadedEvent(AnalyticsLogger::TotalLevelIndex(3, 5), 3, 5,
                                                  GameMode::Moves);
         },
         {R"({"name":"LevelLoaded_Moves","params":{"Level":17}})"},
         {R"({"category":"progression","status":"Start","progression":["Moves","Chapter 3","Level 5"]})"}},
        {"level completed with no stars",
         [] { AnalyticsLogger::LogLevelComplete(1, 2, GameMode::Classic, 12, 7, 0, 0, {}); },
         {R"({"name":"LevelCompleted_Classic","params":{"Level":2,"PlayTime":12,"MoveCount":7,"Stars":0,"Streak":0}})"},
         {R"({"category":"progression","status":"Fail","progression":["Classic","Chapter 1","Level 2"]})",
          R"({"category":"design","id":"LevelCompleted_Classic","fields":{"chapter":1,"level":2,"playTime":12,"stars":0,"moveCount":7,"streak":0}})"}},
        {"level completed after two hints",
         [] {
             // Three stars give the status "Complete", where the case above with none gives
             // "Fail". The boosters used follow the fixed parameters in both services, and chapter
             // 2, level 1 becomes level 7 for the app.
             AnalyticsLogger::LogLevelComplete(2, 1, GameMode::Countdown, 30, 5, 3, 4, {{"Hint", 2}});
         },
         {R"({"name":"LevelCompleted_Countdown","params":{"Level":7,"PlayTime":30,"MoveCount":5,"Stars":3,"Streak":4,"Hint":2}})"},
         {R"({"category":"progression","status":"Complete","progression":["Countdown","Chapter 2","Level 1"]})",
          R"({"category":"design","id":"LevelCompleted_Countdown","fields":{"chapter":2,"level":1,"playTime":30,"stars":3,"moveCount":5,"streak":4,"Hint":2}})"}},
        {"chapter completed",
         [] { AnalyticsLogger::LogChapterComplete(GameMode::Moves, 4); },
         {R"({"name":"ChapterCompleted_Moves","params":{"Chapter":4}})"},
         {}},
        {"replay paid with a Key",
         [] { AnalyticsLogger::LogLevelReplay(2, 3, GameMode::Classic, "Key"); },
         {R"({"name":"LevelReplay_Classic","params":{"Level":9,"ReplayClaimedBy":"Key"}})"},
         {R"({"category":"design","id":"Classic_2_3","value":0.0})"}},
        {"replay from the map with a Key",
         [] { AnalyticsLogger::LogLevelReplay(1, 6, GameMode::Moves, "ProgressKey"); },
         {R"({"name":"LevelReplay_Moves","params":{"Level":6,"ReplayClaimedBy":"ProgressKey"}})"},
         {R"({"category":"design","id":"Moves_1_6","value":1.0})"}},
        {"rewarded video watched",
         [] { AnalyticsLogger::LogRewardedAdSource("FailPopup"); },
         {R"({"name":"RewardedWatched","params":{"RewardedSource":"FailPopup"}})"},
         {}},
        {"the rating question answered yes",
         [] { AnalyticsLogger::LogDoYouLikeResult(true); },
         {R"({"name":"rate_us_yes","params":{}})"},
         {R"({"category":"design","id":"rate_us_yes"})"}},
        {"the rating question answered no",
         [] { AnalyticsLogger::LogDoYouLikeResult(false); },
         {R"({"name":"rate_us_no","params":{}})"},
         {R"({"category":"design","id":"rate_us_no"})"}},
        {"boosters bought",
         [] { AnalyticsLogger::LogBoosterPurchase(BoosterType::Hint, 5); },
         {R"({"name":"HintPurchased","params":{"Quantity":5}})"},
         {R"({"category":"design","id":"HintPurchased","value":5.0})"}},
        {"ad revenue",
         [] {
             // The two unit names differ on purpose: the event must carry the one from the
             // impression, "shown-unit", and not the first argument.
             AnalyticsLogger::LogAdRevenue("asked-unit",
                                           {"TestMediation", "TestNetwork", "shown-unit", "INTER", 0.0125});
         },
         {R"({"name":"ad_impression","params":{"ad_platform":"TestMediation","ad_source":"TestNetwork","ad_unit_name":"shown-unit","ad_format":"INTER","value":0.0125,"currency":"USD"}})"},
         {}},
        {"active ad layer",
         [] { AnalyticsLogger::LogActiveAdLayer(2); },
         {R"({"name":"ActiveAdLayer","params":{"AdLayer":2}})"},
         {}},
        {"plain events",
         [] {
             // The three forms of a plain event: no parameters, which still sends an empty object,
             // one name with its value, and a list. The list's keys are out of alphabetical order
             // to show that the given order is kept, and its values are an integer, a string and a
             // fraction.
             AnalyticsLogger::LogEvent("ProgressPanelOpened");
             AnalyticsLogger::LogEvent("Counted", "Count", 3);
             AnalyticsLogger::LogEvent("Listed",
                                       {{"b", std::int64_t{1}}, {"a", std::string("x")}, {"c", 0.5}});
         },
         {R"({"name":"ProgressPanelOpened","params":{}})", R"({"name":"Counted","params":{"Count":3}})",
          R"({"name":"Listed","params":{"b":1,"a":"x","c":0.5}})"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new rig for every case starts with empty queues. The controllers must be there before
        // the call, or the event would be dropped.
        AnalyticsRig rig;
        rig.AddControllers();
        c.log();
        EXPECT_EQ(rig.AppLines(), c.app);
        EXPECT_EQ(rig.GameLines(), c.game);
    }
}

TEST(AnalyticsLogger, EventsBeforeTheServicesAreReadyArriveOnceTheyAreInTheOrderRaised) {
    AnalyticsRig rig({.openError = {}, .answerLater = true});
    // The game controller is told not to start on load, so the two services become ready at
    // different moments and can be checked one after the other.
    rig.AddControllers(false);
    AnalyticsLogger::LogLevelLoadedEvent(1, 1, 1, GameMode::Classic);
    AnalyticsLogger::LogDoYouLikeResult(true);
    // Raised third but not held back: it is the single app line before the answer, and stays ahead
    // of the level event that was raised first.
    AnalyticsLogger::LogAdRevenue("unit", {"M", "N", "unit", "BANNER", 0.5});
    AnalyticsLogger::LogChapterComplete(GameMode::Classic, 1);
    EXPECT_EQ(rig.AppLines().size(), 1u) << "ad revenue alone goes at once";
    EXPECT_TRUE(rig.GameLines().empty());

    // Releases the app events in the order they were raised. The game events wait on, since their
    // controller also has to be initialized.
    rig.Answer();
    EXPECT_EQ(
        rig.AppLines(),
        (Lines{
            R"({"name":"ad_impression","params":{"ad_platform":"M","ad_source":"N","ad_unit_name":"unit","ad_format":"BANNER","value":0.5,"currency":"USD"}})",
            R"({"name":"LevelLoaded_Classic","params":{"Level":1}})", R"({"name":"rate_us_yes","params":{}})",
            R"({"name":"ChapterCompleted_Classic","params":{"Chapter":1}})"}));
    EXPECT_TRUE(rig.GameLines().empty()) << "the game service has not started";
    // Four events were raised but two lines arrive, because ad revenue and a completed chapter
    // send nothing to the game service.
    rig.game->Initialize();
    EXPECT_EQ(
        rig.GameLines(),
        (Lines{
            R"({"category":"progression","status":"Start","progression":["Classic","Chapter 1","Level 1"]})",
            R"({"category":"design","id":"rate_us_yes"})"}));
}

TEST(AnalyticsLogger, WithoutTheControllersEventsAreDropped) {
    AnalyticsRig rig;
    Platform::LogCapture log;
    // With no controller in the scene the event is not kept for later; a log message is the one
    // trace of it.
    AnalyticsLogger::LogLevelComplete(1, 1, GameMode::Classic, 1, 1, 4, 1, {{"Skip", 1}});
    EXPECT_TRUE(rig.AppLines().empty());
    EXPECT_TRUE(rig.GameLines().empty());
    EXPECT_TRUE(log.Contains("There is no AppAnalyticsController in scene"));
}

}  // namespace
