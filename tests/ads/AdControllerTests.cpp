/*
 * Tests when ads may appear: which settings and layer are in force, how played levels and game
 * time lead to an interstitial, and when a return to the game brings an app-open ad. The tests
 * write settings and player data into a rig first, because the pacing reads them as it starts,
 * then drive it with completed levels, clock steps and pause notices. Results are read from the
 * ads' presenting state, the stored level count and the captured analytics events. The table tests
 * build a new rig per case, so no state carries over from one case to the next.
 */
#include <gtest/gtest.h>

#include "ads/AdsRig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

namespace {

using namespace AdsTest;
using Korvanta::Ad::AdController;

// `more` is put in as it stands, so it has to bring its own trailing comma. Several layers are
// passed as one string joined by commas.
std::string Settings(const std::string& layers, const std::string& more = "") {
    return R"({"AppOpenInterval":90,)" + more + R"("Layers":[)" + layers + "]}";
}
// Layer(1, 6, 100) gives {"StartingDay":1,"LevelInterval":6,"TimeInterval":100}.
std::string Layer(int day, int levels, int seconds) {
    return R"({"StartingDay":)" + std::to_string(day) + R"(,"LevelInterval":)" + std::to_string(levels) +
           R"(,"TimeInterval":)" + std::to_string(seconds) + "}";
}

// Pacing on a started SDK with an interstitial ready, from these settings.
class Pacing : public ::testing::Test {
protected:
    // Empty settings leave the store without an entry, so the built-in ones apply. Settings and
    // age have to be stored before Run, and the closing Answer lets the first loads come back, so
    // that an interstitial is ready when the test begins.
    void Start(const std::string& settings = "", int age = 1) {
        if (!settings.empty()) rig.Store().SetString("AdSettings", settings);
        rig.Data().SetAge(age);
        rig.StartSdk();
        rig.pacing->Run(true);
        rig.Answer();
    }
    // The answer after the close also loads the next interstitial; a test that needs the gap
    // between the two closes the ad directly instead.
    void CloseInterstitial() {
        rig.interstitialAd->Close();
        rig.Answer();
    }

    AdsRig<> rig;
    AppEvents events;
};

const std::string kFirstLayer = R"({"name":"ActiveAdLayer","params":{"AdLayer":1}})";

TEST(AdSettingsText, DestringifyTakesOutTheEscapingOfAJsonString) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // The second case is a whole JSON string, the third is escaped but has no quotes around it,
    // and the fourth has an opening quote without a closing one. Quotes around something that is
    // no object stay, as "plain" shows.
    const Case cases[] = {
        {R"({"Layers":[]})", R"({"Layers":[]})"},
        {R"("{\"Layers\":[]}")", R"({"Layers":[]})"},
        {R"({\"Layers\":[]})", R"({"Layers":[]})"},
        {R"("{\"A\":1})", R"({"A":1})"},
        {R"("plain")", R"("plain")"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AdController::Destringify(c.text), c.plain) << c.text;
}

TEST(PacingStart, TheLastLayerWhoseDayHasComeIsInForce) {
    struct Case {
        std::string layers;
        int age;
        int expected;  // 1-based; 0: none
    };
    // The place in the list decides, not the highest starting day: with day 3 listed before day 1,
    // both have come on day 5 and the second is in force. A lone layer from day 5 leaves day 1
    // with none.
    const Case cases[] = {
        {Layer(1, 6, 100) + "," + Layer(3, 3, 60), 1, 1},
        {Layer(1, 6, 100) + "," + Layer(3, 3, 60), 2, 1},
        {Layer(1, 6, 100) + "," + Layer(3, 3, 60), 3, 2},
        {Layer(1, 6, 100) + "," + Layer(3, 3, 60), 9, 2},
        {Layer(3, 3, 60) + "," + Layer(1, 6, 100), 1, 2},
        {Layer(3, 3, 60) + "," + Layer(1, 6, 100), 5, 2},
        {Layer(5, 3, 60), 1, 0},
        {"", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layers + " on day " + std::to_string(c.age));
        AdsRig<> fresh;
        AppEvents events;
        fresh.Store().SetString("AdSettings", Settings(c.layers));
        fresh.Data().SetAge(c.age);
        // The layer is chosen by Initialize alone; the SDK is not started in this test.
        fresh.pacing->Initialize();
        fresh.Frames(1);
        const std::string reported =
            R"({"name":"ActiveAdLayer","params":{"AdLayer":)" + std::to_string(c.expected) + "}}";
        // Without a layer there must be no event at all, rather than one that reports 0.
        EXPECT_EQ(events.Named("ActiveAdLayer"),
                  c.expected ? std::vector<std::string>{reported} : std::vector<std::string>{});
        EXPECT_EQ(fresh.pacing->CurrentLayer().has_value(), c.expected != 0);
    }
}

TEST(PacingStart, APurchaserGetsThePurchaserSettingsUnlessTheMainOnesOverride) {
    struct Case {
        bool purchaser;
        bool override;
        int interval;
    };
    // The override flag sits in the main settings and matters for purchasers alone: 11 marks the
    // main settings and 22 the purchaser's, so 22 is expected just for a purchaser without the
    // override.
    const Case cases[] = {{false, false, 11}, {true, false, 22}, {true, true, 11}, {false, true, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.purchaser) + std::to_string(c.override));
        AdsRig<> fresh;
        fresh.Store().SetString("AdSettings", std::string(R"({"AppOpenInterval":11,"OverridePurchaser":)") +
                                                  (c.override ? "true" : "false") + "}");
        // Sent escaped: it reads the same.
        fresh.Store().SetString("PurchaserAdSettings", R"("{\"AppOpenInterval\":22}")");
        fresh.Data().SetPurchaser(c.purchaser);
        fresh.pacing->Initialize();
        ASSERT_TRUE(fresh.pacing->Settings().has_value());
        EXPECT_EQ(fresh.pacing->Settings()->AppOpenInterval, c.interval);
    }
}

TEST_F(Pacing, SettingsThatDoNotParseGiveWayToTheBuiltInOnes) {
    // The capture has to exist before Start, since the message is logged while the settings are
    // read there.
    Platform::LogCapture log;
    Start("{not json");
    ASSERT_TRUE(rig.pacing->Settings().has_value());
    EXPECT_EQ(rig.pacing->Settings()->AppOpenInterval, 90);
    EXPECT_EQ(events.Named("ActiveAdLayer"), std::vector<std::string>{kFirstLayer});
    EXPECT_TRUE(log.Contains("AdSettings could not be read"));
    EXPECT_TRUE(rig.interstitial->IsReady()) << "the units started all the same";
}

TEST_F(Pacing, TheDefaultFirstDayShowsAnInterstitialEverySixthLevelCountedAcrossLaunches) {
    Start();
    EXPECT_EQ(events.Named("ActiveAdLayer"), std::vector<std::string>{kFirstLayer});
    rig.Data().SetPlayedLevelsAfterAd(3);  // from an earlier launch
    // Starting from the stored 3, these two levels make 5, one short of the interval of 6; the
    // next one shows the ad and sets the count back to 0.
    rig.pacing->LevelCompleted();
    rig.pacing->LevelCompleted();
    EXPECT_FALSE(rig.interstitialAd->IsPresenting());
    EXPECT_EQ(rig.Data().PlayedLevelsAfterAd(), 5);
    rig.pacing->LevelCompleted();
    EXPECT_TRUE(rig.interstitialAd->IsPresenting());
    EXPECT_EQ(rig.Data().PlayedLevelsAfterAd(), 0);
    rig.Frames(1);
    // The banner's impression comes first because it is already on screen after Start, before any
    // level is played.
    EXPECT_EQ(
        events.Named("ad_impression"),
        (std::vector<std::string>{
            R"({"name":"ad_impression","params":{"ad_platform":"Numora Test Ads","ad_source":"Numora Test )"
            R"(Network","ad_unit_name":"banner","ad_format":"BANNER","value":0.0004,"currency":"USD"}})",
            R"({"name":"ad_impression","params":{"ad_platform":"Numora Test Ads","ad_source":"Numora Test )"
            R"(Network","ad_unit_name":"inter","ad_format":"INTER","value":0.004,"currency":"USD"}})"}))
        << "the banner's and the interstitial's impressions";
}

TEST_F(Pacing, WithoutIntervalsEveryLevelTriesAndOneNotReadyLeavesTheCountForTheNext) {
    Start(Settings(Layer(1, 0, 0)));
    rig.pacing->LevelCompleted();
    EXPECT_TRUE(rig.interstitialAd->IsPresenting());
    EXPECT_EQ(rig.Data().PlayedLevelsAfterAd(), 0);
    // Closed without an answer, so the next load is still open and the two levels that follow find
    // nothing ready. They stay counted, which gives 2.
    rig.interstitialAd->Close();
    rig.pacing->LevelCompleted();  // the next one is still loading
    rig.pacing->LevelCompleted();
    EXPECT_FALSE(rig.interstitialAd->IsPresenting());
    EXPECT_EQ(rig.Data().PlayedLevelsAfterAd(), 2);
    rig.Answer();
    rig.pacing->LevelCompleted();
    EXPECT_TRUE(rig.interstitialAd->IsPresenting());
    EXPECT_EQ(rig.Data().PlayedLevelsAfterAd(), 0);
}

TEST_F(Pacing, TheTimeIntervalCountsGameTimeSinceTheLastInterstitial) {
    // With 100 s credited at launch, an interval of 150 leaves 50 s to play before the first ad.
    // The ad then has to wait the full 150: 140 s is too short, and 15 more is enough.
    Start(Settings(Layer(1, 1, 150)));
    rig.pacing->LevelCompleted();
    EXPECT_FALSE(rig.interstitialAd->IsPresenting()) << "the first needs 50 s of play: 100 count from launch";
    Platform::Time::SetTimeScale(0.0f);
    // These 60 s would be more than the missing 50 if frozen time counted.
    rig.Advance(60.0);
    Platform::Time::SetTimeScale(1.0f);
    rig.pacing->LevelCompleted();
    EXPECT_FALSE(rig.interstitialAd->IsPresenting()) << "frozen time does not count";
    rig.Advance(50.0);
    rig.pacing->LevelCompleted();
    ASSERT_TRUE(rig.interstitialAd->IsPresenting());
    CloseInterstitial();
    rig.Advance(140.0);
    rig.pacing->LevelCompleted();
    EXPECT_FALSE(rig.interstitialAd->IsPresenting());
    rig.Advance(15.0);
    rig.pacing->LevelCompleted();
    EXPECT_TRUE(rig.interstitialAd->IsPresenting());
}

TEST_F(Pacing, AnAppOpenAdFollowsAReturnAfterEnoughForegroundTime) {
    Start();
    Platform::Engine& engine = rig.harness.engine;
    // The clock moves between the two notices without a frame being run, as for an app in the
    // background; the frame afterwards lets the return be handled.
    auto away = [&](double seconds) {
        engine.NotifyPause(true);
        rig.harness.clock.Advance(seconds);
        engine.NotifyPause(false);
        rig.Frames(1);
    };
    // The interval is 90 s: 60 played and 600 away still count as 60, so the first return brings
    // no ad. With 31 more the total is about 91, and a return after just 5 s away does.
    rig.Advance(60.0);
    away(600.0);
    EXPECT_FALSE(rig.appOpen->IsReady() && rig.appOpenAd->IsPresenting());
    EXPECT_NEAR(rig.pacing->PassedTime(), 60.0, 1.0) << "time away does not count";
    rig.Advance(31.0);
    away(5.0);
    rig.Advance(1.5);
    EXPECT_TRUE(rig.appOpenAd->IsPresenting());
    EXPECT_EQ(rig.pacing->PassedTime(), 0.0);
}

TEST_F(Pacing, TheReturnFromAFullScreenAdIsNoReturnToTheGame) {
    // The text now holds AppOpenInterval twice, and the test needs the later value, 0, to count.
    // With no interval to wait for, the block is the one thing that can hold the app-open ad back.
    Start(Settings(Layer(1, 0, 0), R"("AppOpenInterval":0,)"));
    Platform::Engine& engine = rig.harness.engine;
    rig.pacing->LevelCompleted();
    ASSERT_TRUE(rig.interstitialAd->IsPresenting());
    EXPECT_TRUE(rig.pacing->AdBlock());
    // This return happens while the interstitial is still up; the pair after the close falls
    // inside the 5 s wait. Neither may bring an app-open ad.
    engine.NotifyPause(true);
    engine.NotifyPause(false);
    CloseInterstitial();
    engine.NotifyPause(true);
    engine.NotifyPause(false);
    rig.Advance(1.5);
    EXPECT_FALSE(rig.appOpenAd->IsPresenting()) << "the block holds 5 s of game time after a close";
    EXPECT_TRUE(rig.pacing->AdBlock());

    // A second ad inside those 5 s keeps the block up for as long as it shows.
    rig.interstitial->Show();
    // Ten seconds outlast the wait begun by the first close, so the block would be gone here if
    // that wait were still allowed to end it.
    rig.Advance(10.0);
    EXPECT_TRUE(rig.pacing->AdBlock());
    CloseInterstitial();
    rig.Advance(5.0);
    EXPECT_FALSE(rig.pacing->AdBlock());
    // The same pause and return as before, now with the block gone, shows the ad within 1.5 s.
    engine.NotifyPause(true);
    engine.NotifyPause(false);
    rig.Advance(1.5);
    EXPECT_TRUE(rig.appOpenAd->IsPresenting());
}

TEST_F(Pacing, AnAdWhoseCloseNeverComesReleasesTheBlockAfterFortyFiveSeconds) {
    Start(Settings(Layer(1, 0, 0)));
    rig.pacing->LevelCompleted();
    rig.interstitialAd->Abandon();  // its close will never be reported
    // The 45 s limit runs on with the time scale at 0, so it is real time. After 44 + 2 s it has
    // passed, but the 5 s that follow are game time and start to run when the scale is 1 again.
    Platform::Time::SetTimeScale(0.0f);
    rig.Advance(44.0);
    EXPECT_TRUE(rig.pacing->AdBlock());
    rig.Advance(2.0);
    EXPECT_TRUE(rig.pacing->AdBlock()) << "the 5 s wait is game time, frozen here";
    Platform::Time::SetTimeScale(1.0f);
    rig.Advance(5.1);
    EXPECT_FALSE(rig.pacing->AdBlock());
}

TEST(PacingStart, AnAppOpenAtStartComesFirstAndTheOtherUnitsAfterItsAnswer) {
    // With fill 0 the app-open load comes back empty. That is an answer too, so the other units
    // have to start all the same, though no ad appears.
    for (const double fill : {1.0, 0.0}) {
        SCOPED_TRACE(fill);
        AdsRig<> fresh({.fill = fill});
        // Session 3 is past start session 2, so the app-open goes first. Below, session 3 against
        // start session 3 is not, which shows that the comparison is strict.
        fresh.Store().SetString("AdSettings", R"({"ShowAppOpenOnStart":true,"AppOpenStartSession":2})");
        fresh.Data().SetSessionCount(3);
        fresh.StartSdk();
        fresh.pacing->Run(true);
        EXPECT_TRUE(fresh.appOpen->IsInitialized());
        EXPECT_FALSE(fresh.interstitial->IsInitialized()) << "waits for the app-open's first answer";
        fresh.Answer();
        EXPECT_TRUE(fresh.interstitial->IsInitialized());
        EXPECT_TRUE(fresh.rewarded->IsInitialized());
        EXPECT_TRUE(fresh.banner->IsInitialized());
        fresh.Advance(1.5);
        EXPECT_EQ(fresh.appOpenAd->IsPresenting(), fill == 1.0);
    }
    AdsRig<> second;
    second.Store().SetString("AdSettings", R"({"ShowAppOpenOnStart":true,"AppOpenStartSession":3})");
    second.Data().SetSessionCount(3);
    second.StartSdk();
    second.pacing->Run(true);
    EXPECT_TRUE(second.interstitial->IsInitialized()) << "not past the start session: all at once";
}

}  // namespace
