/*
 * Drives rewarded videos, the countdown clock and ad pacing against a simulated ad network, with
 * time moved by hand through the rig instead of waited for. A rig brings up the board first, then
 * the SDK, then the ad units. Objects under test that need wiring are built inactive and activated
 * once their fields are set. A press, a show or a level pass then sets things off, the overlay may
 * be closed after a chosen number of seconds, and the outcome is read from counters, analytics
 * lines or the clock.
 */
#include <gtest/gtest.h>

#include "ads/AdsRig.h"
#include "play/CountdownBehaviour.h"
#include "rewards/RewardedVideoButtonBehaviour.h"
#include "rewards/TryAgainButton_Rewarded.h"

namespace {

using namespace AdsTest;
using Game::Behaviours::GameMode;
using Platform::GameObject;
using Platform::Ads::TestAdsOptions;

using Rig = AdsRig<TestSupport::LevelScene>;

// The rewarded unit running, on a board with its level loaded.
void StartRewarded(Rig& rig) {
    rig.Build(false);
    rig.StartSdk();
    rig.rewarded->Initialize();
    // StartSdk has already waited for its own answer. This second wait lets the unit's first ad
    // arrive, so that a press straight afterwards finds one ready if the network fills at all.
    rig.Answer();
}

// One press with three endings: the reward is reached, the video is closed too soon, or there is
// no video to show. The popup must close and the level reload in the first case alone.
TEST(RewardedRetry, OnlyAVideoWatchedToItsRewardPlaysTheLevelAgain) {
    enum class Way { Watched, ClosedEarly, NoneReady };
    for (const Way way : {Way::Watched, Way::ClosedEarly, Way::NoneReady}) {
        SCOPED_TRACE(static_cast<int>(way));
        // A fill of 0.0 leaves the unit without an ad although the SDK runs; 1.0 gives it one for
        // each of the other two endings.
        Rig rig(TestAdsOptions{.fill = way == Way::NoneReady ? 0.0 : 1.0});
        GameObject* notReady = GameObject::Create("AdsNotReadyPopup");
        notReady->SetActive(false);
        rig.rewarded->_adsNotReadyPopup = notReady;
        StartRewarded(rig);
        int reloads = 0;
        // The flag is added as 0 or 1, so board updates that are not reloads leave the count
        // alone.
        Platform::ScopedConnection counting =
            rig.board->Updated.Subscribe([&](bool reload) { reloads += reload; });
        AppEvents events;

        // The popup stays inactive until the retry has its button and popup, because adding a
        // component to an active object would wake it with those fields still empty.
        GameObject* popup = GameObject::Create("FailPopup");
        popup->SetActive(false);
        Platform::Button* button = TestSupport::MakeButton("RewardedTryAgainButton", popup);
        auto* retry = button->gameObject().AddComponent<Game::Behaviours::TryAgainButton_Rewarded>();
        retry->_button = button;
        retry->_failPopup = popup;
        popup->SetActive(true);

        button->Press();
        // Without an ad the press has to explain itself and keep the fail popup open. The rest of
        // the loop body needs a presented overlay, so this case ends here.
        if (way == Way::NoneReady) {
            EXPECT_TRUE(notReady->ActiveSelf());
            EXPECT_TRUE(popup->ActiveSelf()) << "the other choices stay";
            continue;
        }
        ASSERT_TRUE(rig.rewardedAd->IsPresenting());
        // The rig's rewarded overlay pays after 15 seconds: 15.2 is just past that, 8.0 well short
        // of it.
        rig.Advance(way == Way::Watched ? 15.2 : 8.0);
        rig.rewardedAd->Close();
        rig.Answer();
        EXPECT_EQ(popup->ActiveSelf(), way != Way::Watched);
        EXPECT_EQ(reloads, way == Way::Watched ? 1 : 0);
        EXPECT_EQ(events.Named("LevelReplay_Classic"),
                  way == Way::Watched
                      ? std::vector<std::string>{R"({"name":"LevelReplay_Classic","params":)"
                                                 R"({"Level":1,"ReplayClaimedBy":"Rewarded"}})"}
                      : std::vector<std::string>{});

        // A later video (for anything else) pays this retry nothing.
        popup->SetActive(true);
        // This video is watched to its reward too, but was not started by the retry button. The
        // count must stay at 1 after a paid retry and at 0 after an early close, which catches a
        // retry still listening for a reward it no longer waits for.
        rig.rewarded->Show();
        rig.Advance(15.2);
        rig.rewardedAd->Close();
        rig.Answer();
        EXPECT_EQ(reloads, way == Way::Watched ? 1 : 0);
    }
}

TEST(RewardedVideoButton, ClaimsOnceForAVideoWatchedToItsRewardAndNeverOffline) {
    struct Case {
        const char* name;
        bool online;
        double watch;
        int claims;
    };
    // The offline case keeps the full 15.2 seconds of the successful one, so the connection is the
    // single difference between them. The early close, at 10.0, falls short of the 15 second
    // reward.
    const Case cases[] = {
        {"watched", true, 15.2, 1},
        {"closed early", true, 10.0, 0},
        {"offline", false, 15.2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        StartRewarded(rig);
        // The connection is set after the ad has loaded. In the offline case a video is therefore
        // ready, and it is the missing connection that must keep it from showing.
        AdsTest::DeviceOnline device(c.online);
        AppEvents events;
        GameObject* object = GameObject::Create("DailyCoinShopButton");
        object->SetActive(false);
        auto* video = object->AddComponent<Game::Behaviours::RewardedVideoButtonBehaviour>();
        video->_button = object->AddComponent<Platform::Button>();
        video->_source = "ShopDailyCoin";
        object->SetActive(true);
        int claims = 0;
        Platform::ScopedConnection claimed = video->Claimed.Subscribe([&] { ++claims; });

        video->_button->Press();
        EXPECT_EQ(rig.rewardedAd->IsPresenting(), c.online);
        rig.Advance(c.watch);
        // Offline nothing was presented, so there is no overlay to close.
        if (rig.rewardedAd->IsPresenting()) rig.rewardedAd->Close();
        rig.Answer();
        EXPECT_EQ(claims, c.claims);
        EXPECT_EQ(
            events.Named("RewardedWatched"),
            c.claims
                ? std::vector<
                      std::
                          string>{R"({"name":"RewardedWatched","params":{"RewardedSource":"ShopDailyCoin"}})"}
                : std::vector<std::string>{});
    }
}

// The clock must stop for each full-screen format, lose nothing while the ad is up, and go on from
// the same reading.
TEST(CountdownUnderAnAd, TheClockStandsStillFromTheAdsStartUntilItsClose) {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        SCOPED_TRACE(std::string(Platform::Ads::AdFormatName(format)));
        Rig rig;
        rig.Store().SetInt("Mode", static_cast<int>(GameMode::Countdown));
        rig.Build(false);
        rig.StartSdk();
        for (Korvanta::Ad::AdUnitBase* unit :
             std::initializer_list<Korvanta::Ad::AdUnitBase*>{rig.interstitial, rig.rewarded, rig.appOpen})
            unit->Initialize();
        rig.Answer();
        GameObject* clock = GameObject::Create("Countdown");
        clock->SetActive(false);
        auto* countdown = clock->AddComponent<Game::Behaviours::CountdownBehaviour>();
        countdown->_level = rig.board;
        clock->SetActive(true);
        // One second of start delay, then 18 seconds of counting, which is why 18 and not 19 are
        // missing from the total below.
        rig.Advance(1.0 + 18.0);
        const float before = countdown->RemainingTime();
        ASSERT_NEAR(before, countdown->TotalTime() - 18.0f, 0.1f);

        // The casts give the branches one common type; pointers to sibling classes cannot be mixed
        // in a conditional expression.
        Korvanta::Ad::AdUnitBase* unit =
            format == AdFormat::Interstitial ? static_cast<Korvanta::Ad::AdUnitBase*>(rig.interstitial)
            : format == AdFormat::Rewarded   ? static_cast<Korvanta::Ad::AdUnitBase*>(rig.rewarded)
                                             : static_cast<Korvanta::Ad::AdUnitBase*>(rig.appOpen);
        ASSERT_TRUE(unit->Show());
        // Ten seconds is past the close delay of the interstitial (5) and the app open ad (3), but
        // short of the rewarded one's 15. That clock must therefore resume on the close, with no
        // reward earned.
        rig.Advance(10.0);
        // Compared exactly, since even one counted frame under the ad would be an error.
        EXPECT_EQ(countdown->RemainingTime(), before);
        Platform::Ads::TestAdOverlay* overlay = format == AdFormat::Interstitial ? rig.interstitialAd
                                                : format == AdFormat::Rewarded   ? rig.rewardedAd
                                                                                 : rig.appOpenAd;
        overlay->Close();
        rig.Frames(1);
        EXPECT_EQ(countdown->RemainingTime(), before) << "the close comes with the next frame";
        rig.Advance(2.0);
        // The tolerance leaves room for the length of a frame around the resumption.
        EXPECT_NEAR(countdown->RemainingTime(), before - 2.0f, 0.2f);
    }
}

// A retry paid by a video, or the next level behind an interstitial, loads
// while the ad is still up: the clock waits for the close, then its whole start delay.
TEST(CountdownUnderAnAd, ALevelLoadedUnderAnAdStartsItsDelayWhenTheAdCloses) {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(std::string(Platform::Ads::AdFormatName(format)));
        Rig rig;
        rig.Store().SetInt("Mode", static_cast<int>(GameMode::Countdown));
        rig.Build(false);
        rig.StartSdk();
        rig.interstitial->Initialize();
        rig.rewarded->Initialize();
        rig.Answer();
        GameObject* clock = GameObject::Create("Countdown");
        clock->SetActive(false);
        auto* countdown = clock->AddComponent<Game::Behaviours::CountdownBehaviour>();
        countdown->_level = rig.board;
        clock->SetActive(true);
        // One second of delay and about two of counting, so the clock is below its total before
        // the reload and a full reading later proves that it was reset.
        rig.Advance(3.0);

        const bool interstitial = format == AdFormat::Interstitial;
        ASSERT_TRUE(interstitial ? rig.interstitial->Show() : rig.rewarded->Show());
        clock->SetActive(false);  // the level loads again: its layout is left and entered
        clock->SetActive(true);
        // Five seconds would outlast the one second delay. Had the delay run under the ad, about
        // four seconds would be gone by now.
        rig.Advance(5.0);
        EXPECT_EQ(countdown->RemainingTime(), countdown->TotalTime()) << "under the ad";
        (interstitial ? rig.interstitialAd : rig.rewardedAd)->Close();
        rig.Frames(1);
        // One frame plus 0.9 seconds is still inside the delay; the further 0.5 brings it to about
        // 1.4, when the clock must have begun to fall.
        rig.Advance(0.9);
        EXPECT_EQ(countdown->RemainingTime(), countdown->TotalTime())
            << "the start delay runs once it is seen";
        rig.Advance(0.5);
        EXPECT_LT(countdown->RemainingTime(), countdown->TotalTime());
    }
}

// The level number is sampled inside the show event itself, so the test sees the order of the two
// steps and not just their final state.
TEST(LevelPass, PacingHearsOfEveryPassOnceTheNextLevelIsOnTheBoard) {
    Rig rig;
    rig.Build(false);
    rig.StartSdk();
    // Puts the count of levels since the last ad high enough for the coming pass to bring up an
    // interstitial.
    rig.Data().SetPlayedLevelsAfterAd(5);
    rig.pacing->Run(true);
    rig.Answer();
    int levelWhenShown = 0;
    Platform::ScopedConnection shown =
        rig.interstitial->ShowTriggered.Subscribe([&] { levelWhenShown = rig.controller->LevelNo(); });
    rig.controller->Pass(true, rig.Target());
    // A 1 would mean the ad came before the next level was loaded, and a 0 that it was never
    // triggered.
    EXPECT_EQ(levelWhenShown, 2);
    EXPECT_TRUE(rig.interstitialAd->IsPresenting());
    // Showing the ad starts the count again.
    EXPECT_EQ(rig.Data().PlayedLevelsAfterAd(), 0);
}

}  // namespace
