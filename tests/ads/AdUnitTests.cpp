/*
 * Tests the single ad units against a test network: loading and retrying, showing, closing, and
 * the popups and banner rules around them. A typical test starts the SDK, initializes a unit, lets
 * the network answer, and then compares the unit's events in their exact order. Taking the events
 * also empties the list, so each check sees just what happened since the one before. Options such
 * as fill, fail and displayFail fix the network's behaviour for a whole rig, which is why cases
 * that differ in them build their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ads/AdsNotReadyButtonBehaviour.h"
#include "ads/AdsRig.h"
#include "ads/BannerHiderElementBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using namespace AdsTest;
using Lines = std::vector<std::string>;
using Platform::Ads::TestAdsOptions;

TEST(AdUnit, WaitsForTheSdkThenLoadsItsAd) {
    AdsRig<> rig;
    UnitEvents events(*rig.interstitial);
    rig.interstitial->Initialize();
    // Initialize alone must not send a request; it is remembered, and the load follows once the
    // SDK has started.
    rig.Answer();
    EXPECT_EQ(rig.network.RequestCount(AdFormat::Interstitial), 0) << "the SDK has not started";
    EXPECT_FALSE(rig.interstitial->Show());
    rig.StartSdk();
    rig.Answer();
    EXPECT_EQ(rig.network.RequestCount(AdFormat::Interstitial), 1);
    EXPECT_EQ(events.Take(), Lines{"AdReady"});
    EXPECT_TRUE(rig.interstitial->IsReady());
    rig.interstitial->Initialize();
    rig.Answer();
    EXPECT_EQ(rig.network.RequestCount(AdFormat::Interstitial), 1) << "initialized once";
}

TEST(AdUnit, FailedLoadsWaitTwoFourEightSixteenThirtyTwoThenSixtyFourSecondsUntilOneLoads) {
    // With no latency and each load failing at once, the time between two failures is the retry
    // wait alone.
    AdsRig<> rig({.latency = 0.0, .fail = 1.0});
    Platform::LogCapture log;
    std::vector<double> failures;
    auto at = rig.rewarded->LoadFailed.Subscribe([&] { failures.push_back(Platform::Time::unscaledTime()); });
    rig.StartSdk();
    rig.rewarded->Initialize();
    // The seven waits add up to 2+4+8+16+32+64+64 = 190 s, so 200 s are enough for the eight
    // failures that enclose them.
    rig.Advance(200.0);
    ASSERT_GE(failures.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(failures[i + 1] - failures[i], expected[i], 0.05) << "after failure " << i + 1;
    EXPECT_TRUE(
        log.Contains("<color=orange>Ad failed to load RewardedVideo, retryAttempt: 6, AdUnitId: video, "
                     "errorInfo: Network error (test network), Time: "));
    EXPECT_EQ(rig.rewarded->RequestCount(), static_cast<int>(failures.size()));

    // One load that works starts the waits over.
    rig.network.Events(AdFormat::Rewarded).Loaded.Raise("video");
    EXPECT_EQ(rig.rewarded->RetryAttempt(), 0);
    failures.clear();
    rig.rewarded->LoadAd();
    // The new load fails at once and its first retry 2 s later. The one after that would wait 4 s
    // more, so exactly two failures fit into 2.5 s.
    rig.Advance(2.5);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NEAR(failures[1] - failures[0], 2.0, 0.05);
}

TEST(AdUnit, AShowStartsAnAdOnlyWhenOneIsReadyAndAdsAreAllowed) {
    struct Case {
        const char* name;
        bool rewarded;
        int showAds;
        bool load;
        bool shown;
    };
    // Turning ads off with showads 0 stops the interstitial but not the rewarded video, which the
    // player asks for.
    const Case cases[] = {
        {"interstitial ready", false, 1, true, true},
        {"interstitial not loaded", false, 1, false, false},
        {"interstitial with ads off", false, 0, true, false},
        {"rewarded with ads off", true, 0, true, true},
        {"rewarded not loaded", true, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRig<> rig(TestAdsOptions{.fill = c.load ? 1.0 : 0.0});
        rig.Store().SetInt("showads", c.showAds);
        Korvanta::Ad::AdUnitBase* unit = c.rewarded
                                             ? static_cast<Korvanta::Ad::AdUnitBase*>(rig.rewarded)
                                             : static_cast<Korvanta::Ad::AdUnitBase*>(rig.interstitial);
        rig.StartSdk();
        unit->Initialize();
        rig.Answer();
        // Created after the first load, so that load's "AdReady" is not among the events compared
        // below.
        UnitEvents events(*unit);
        Platform::LogCapture log;
        EXPECT_EQ(unit->Show(), c.shown);
        // The same message is expected for a rewarded video that is not loaded. With ads off the
        // interstitial is refused without it.
        EXPECT_EQ(log.Contains("<color=yellow>Interstitial is not ready</color>"), c.showAds == 1 && !c.load);
        if (!c.shown) {
            EXPECT_EQ(events.Take(), Lines{});
            continue;
        }
        rig.Frames(1);
        EXPECT_EQ(events.Take(), (Lines{"ShowTriggered", "Started"}));
        (c.rewarded ? rig.rewardedAd : rig.interstitialAd)->Close();
        rig.Answer();
        EXPECT_EQ(events.Take(), (Lines{"Closed", "AdReady"})) << "the next ad loads after a close";
    }
}

TEST(AdUnit, AnAdThatFailsToDisplayCountsAsClosedAndTheNextOneLoads) {
    AdsRig<> rig({.displayFail = 1.0});
    rig.StartSdk();
    rig.interstitial->Initialize();
    rig.Answer();
    UnitEvents events(*rig.interstitial);
    EXPECT_TRUE(rig.interstitial->Show());
    rig.Answer();
    // Show has returned true, yet "Started" is missing: the failure to display goes straight to
    // "Closed", and the next load follows as after a normal close.
    EXPECT_EQ(events.Take(), (Lines{"ShowTriggered", "Closed", "AdReady"}));
}

TEST(AdUnit, ARewardedVideoAskedForWhileNoneIsReadySaysSo) {
    AdsRig<> rig({.fill = 0.0});
    Platform::GameObject* popup = Platform::GameObject::Create("AdsNotReadyPopup");
    popup->SetActive(false);
    rig.rewarded->_adsNotReadyPopup = popup;
    EXPECT_FALSE(rig.rewarded->Show()) << "before it starts";
    EXPECT_TRUE(popup->ActiveSelf());
    // Hidden again, so that the second check proves the second Show opened it, this time with the
    // unit running but no ad to be had.
    popup->SetActive(false);
    rig.StartSdk();
    rig.rewarded->Initialize();
    rig.Answer();
    EXPECT_FALSE(rig.rewarded->Show());
    EXPECT_TRUE(popup->ActiveSelf());
}

TEST(AdUnit, TheAppOpenAdComesAfterItsNoticeWhileListenersKnowAtOnce) {
    AdsRig<> rig;
    Platform::GameObject* notice = Platform::GameObject::Create("AppOpenNotice");
    notice->SetActive(false);
    rig.appOpen->_informationPopup = notice;
    rig.appOpen->_informationPopupDuration = 1.0f;
    rig.StartSdk();
    rig.appOpen->Initialize();
    rig.Answer();
    UnitEvents events(*rig.appOpen);
    // Show already reports success here, although the ad itself has to wait for the notice to end:
    // not yet after 0.9 s, but up after 1.1 s.
    EXPECT_TRUE(rig.appOpen->Show());
    EXPECT_EQ(events.Take(), Lines{"ShowTriggered"});
    EXPECT_TRUE(notice->ActiveSelf());
    rig.Advance(0.9);
    EXPECT_FALSE(rig.appOpenAd->IsPresenting());
    rig.Advance(0.2);
    EXPECT_FALSE(notice->ActiveSelf());
    EXPECT_TRUE(rig.appOpenAd->IsPresenting());
}

TEST(AdUnit, TheBannerStaysAwayWhileAnyScreenHoldsAReason) {
    AdsRig<> rig;
    rig.StartSdk();
    rig.banner->Toggle(false, "Hint");  // a screen up before the banner loads
    rig.banner->Initialize();
    rig.Answer();
    EXPECT_FALSE(rig.bannerStrip->IsShown()) << "loaded behind a reason";
    struct Step {
        bool state;
        const char* reason;
        bool shown;
    };
    // The banner starts out held by "Hint". Adding "Moves" and releasing "Hint" twice still leaves
    // "Moves", so a repeated release does not count against another reason; releasing "Moves"
    // shows the banner. Later "Nothing", which was not held, frees nothing while "Hint" is.
    const Step steps[] = {
        {false, "Moves", false}, {true, "Hint", false},    {true, "Hint", false}, {true, "Moves", true},
        {false, "Hint", false},  {true, "Nothing", false}, {true, "Hint", true},  {true, "default", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.state ? "show " : "hide ") + s.reason);
        rig.banner->Toggle(s.state, s.reason);
        EXPECT_EQ(rig.bannerStrip->IsShown(), s.shown);
    }

    // A screen that hides it while shown, and gives it back when it goes.
    Platform::GameObject* panel = Platform::GameObject::Create("HintPanel");
    // Inactive while the component is added, so that _reason is set before activation makes use of
    // it.
    panel->SetActive(false);
    panel->AddComponent<Korvanta::Ad::BannerHiderElementBehaviour>()->_reason = "Hint";
    panel->SetActive(true);
    EXPECT_FALSE(rig.bannerStrip->IsShown());
    panel->SetActive(false);
    EXPECT_TRUE(rig.bannerStrip->IsShown());
}

TEST(AdUnit, WithAdsOffNoBannerIsMade) {
    AdsRig<> rig;
    rig.Store().SetInt("showads", 0);
    rig.StartSdk();
    rig.banner->Initialize();
    rig.Answer();
    // Asking for the banner outright must not bring it up either, nor cause a request.
    rig.banner->Toggle(true);
    EXPECT_EQ(rig.network.RequestCount(AdFormat::Banner), 0);
    EXPECT_FALSE(rig.bannerStrip->IsShown());
}

TEST(AdUnit, TheNotReadyButtonSpeaksOnlyWhenOnlineWithoutAVideo) {
    struct Case {
        const char* name;
        double fill;
        bool online;
        bool popup;
    };
    // Both conditions have to hold: offline the button stays silent even without a video, and with
    // a video ready there is nothing to explain.
    const Case cases[] = {
        {"online, no video", 0.0, true, true},
        {"offline, no video", 0.0, false, false},
        {"online, a video ready", 1.0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRig<> rig(TestAdsOptions{.fill = c.fill});
        AdsTest::DeviceOnline device(c.online);
        rig.StartSdk();
        rig.rewarded->Initialize();
        rig.Answer();
        Platform::GameObject* popup = Platform::GameObject::Create("AdsNotReadyPopup");
        popup->SetActive(false);
        Platform::GameObject* object = Platform::GameObject::Create("DailyCoinButton");
        // The object is kept inactive until the button and popup are assigned, because the
        // component may need them as soon as it is enabled.
        object->SetActive(false);
        auto* button = object->AddComponent<Platform::Button>();
        auto* notReady = object->AddComponent<Korvanta::Ad::AdsNotReadyButtonBehaviour>();
        notReady->_button = button;
        notReady->_noConnectionPopup = popup;
        object->SetActive(true);
        button->Press();
        EXPECT_EQ(popup->ActiveSelf(), c.popup);
    }
}

}  // namespace
