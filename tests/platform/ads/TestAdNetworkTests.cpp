/*
 * Drives the simulated ad network through its whole cycle on a harness clock: start the SDK, load,
 * show, pay, close, and load again. Time moves only when a test calls Advance or Frames, which
 * makes latencies, countdowns and retries exact to check. Callbacks are gathered as text lines by
 * a Recorder for one format, and taking the lines between steps shows which step caused which
 * callback. Full-screen formats draw on an overlay registered with the network, while banners use
 * a strip and retry without being asked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/TestAdNetwork.h"
#include "platform/ads/TestAdOverlay.h"
#include "platform/ads/TestBannerStrip.h"
#include "platform/device/ConnectivityMonitor.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace {

using namespace Platform;
using Platform::Ads::AdFormat;
using Platform::Ads::AdImpression;
using Platform::Ads::TestAdNetwork;
using Platform::Ads::TestAdsOptions;

// Every callback of one format, as "Loaded u", "LoadFailed u: No fill", ...
struct Recorder {
    std::vector<std::string> lines;
    std::vector<AdImpression> impressions;
    // Declared last and so destroyed first: the connections go before the lists that their
    // callbacks write to. The callbacks capture this, so a Recorder must not be copied or moved
    // while they are connected.
    ConnectionSet live;

    Recorder(TestAdNetwork& network, AdFormat format) {
        auto& e = network.Events(format);
        // Builds a callback that puts a fixed word before the unit. The pointer is captured by
        // value and outlives the call because only string literals are passed in.
        auto line = [this](const char* what) {
            return [this, what](const std::string& unit) { lines.push_back(std::string(what) + " " + unit); };
        };
        live += e.Loaded.Subscribe(line("Loaded"));
        live += e.LoadFailed.Subscribe([this](const std::string& unit, const std::string& error) {
            lines.push_back("LoadFailed " + unit + ": " + error);
        });
        live += e.Displayed.Subscribe(line("Displayed"));
        live += e.DisplayFailed.Subscribe(line("DisplayFailed"));
        live += e.Hidden.Subscribe(line("Hidden"));
        live += e.RewardReceived.Subscribe(line("RewardReceived"));
        live += e.RevenuePaid.Subscribe([this](const std::string& unit, const AdImpression& impression) {
            lines.push_back("RevenuePaid " + unit);
            impressions.push_back(impression);
        });
    }
    // Empties the list as it returns it, so each check sees only what came since the one before.
    // The impressions are not cleared and keep adding up.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

class TestAdNetworkTest : public ::testing::Test {
protected:
    // Replaces any earlier network, so a Recorder must be made after this call. The key has to be
    // set before InitializeSdk, which does nothing useful without one. The clock then goes
    // slightly past the latency, 0.55 s for a latency of 0.5. A failed ASSERT here leaves only
    // this helper, not the test that called it.
    void Start(TestAdsOptions options, bool consent = true) {
        network = std::make_unique<TestAdNetwork>(options);
        network->SetSdkKey("key");
        network->SetHasUserConsent(consent);
        network->InitializeSdk();
        h.Advance(options.latency + 0.05);
        ASSERT_TRUE(network->IsInitialized());
    }
    // An overlay like the game's: a close button and two texts.
    Ads::TestAdOverlay* Overlay(AdFormat format, float closeDelay, float rewardSeconds) {
        GameObject* root = GameObject::Create(std::string(Ads::AdFormatName(format)));
        // Inactive before the overlay is added, so that the object being active later can only
        // come from a show.
        root->SetActive(false);
        auto* overlay = root->AddComponent<Ads::TestAdOverlay>();
        overlay->_closeButton = GameObject::Create("AdCloseButton", root)->AddComponent<Button>();
        overlay->_countdownText = GameObject::Create("Countdown", root)->AddComponent<Text>();
        overlay->_detailText = GameObject::Create("Detail", root)->AddComponent<Text>();
        overlay->_closeDelay = closeDelay;
        overlay->_rewardSeconds = rewardSeconds;
        network->SetOverlay(format, overlay);
        return overlay;
    }
    // Returns once the answer is due, 0.05 s past the latency, so the caller can take the load's
    // event straight away.
    void Load(AdFormat format, const std::string& unit) {
        network->LoadAd(format, unit);
        h.Advance(network->Options().latency + 0.05);
    }
    static bool CloseShown(const Ads::TestAdOverlay& overlay) {
        return overlay._closeButton->gameObject().ActiveSelf();
    }

    // Declared before the network, so the engine is still there when the network is destroyed.
    EngineHarness h;
    std::unique_ptr<TestAdNetwork> network;
};

TEST_F(TestAdNetworkTest, TheSdkAndEveryLoadAnswerAfterTheLatencyNeverInsideTheCall) {
    network = std::make_unique<TestAdNetwork>(TestAdsOptions{.latency = 0.5});
    network->InitializeSdk();
    // Twice the latency: a start that was merely slow would have finished by now.
    h.Advance(1.0);
    EXPECT_FALSE(network->IsInitialized()) << "no key, no start";

    network->SetSdkKey("key");
    int started = 0;
    auto counting = network->SdkInitialized.Subscribe([&] { ++started; });
    // The second call comes while the first is still on its way and must not lead to a second
    // SdkInitialized.
    network->InitializeSdk();
    network->InitializeSdk();
    // 0.45 s is just short of the 0.5 s latency, and the next step brings the total to 0.55 s,
    // just past it.
    h.Advance(0.45);
    EXPECT_FALSE(network->IsInitialized());
    h.Advance(0.1);
    EXPECT_TRUE(network->IsInitialized());
    EXPECT_EQ(started, 1);

    Recorder events(*network, AdFormat::Interstitial);
    network->LoadAd(AdFormat::Interstitial, "u");
    network->LoadAd(AdFormat::Interstitial, "u");
    // Callers may still be in the middle of their own bookkeeping when LoadAd returns, so no
    // callback may run inside the call.
    EXPECT_EQ(events.Take(), Lines{});
    h.Advance(0.45);
    EXPECT_FALSE(network->IsAdReady(AdFormat::Interstitial, "u"));
    h.Advance(0.1);
    EXPECT_EQ(events.Take(), Lines{"Loaded u"}) << "a load asked twice is one request";
    EXPECT_TRUE(network->IsAdReady(AdFormat::Interstitial, "u"));
    // Readiness belongs to a format and a unit together: the same unit name under another format
    // is not loaded.
    EXPECT_FALSE(network->IsAdReady(AdFormat::Rewarded, "u"));
    EXPECT_EQ(network->RequestCount(AdFormat::Interstitial), 1);
}

TEST_F(TestAdNetworkTest, LoadsFailOrFillAsTheOptionsSay) {
    struct Case {
        TestAdsOptions options;
        bool online;
        const char* answer;
    };
    // A failure is decided ahead of the fill: with fill 0 and fail 1 the answer is the network
    // error, not \"No fill\". Being offline gives its own error even with default options.
    const Case cases[] = {
        {{}, true, "Loaded u"},
        {{.fail = 1.0}, true, "LoadFailed u: Network error (test network)"},
        {{.fill = 0.0}, true, "LoadFailed u: No fill"},
        {{.fill = 0.0, .fail = 1.0}, true, "LoadFailed u: Network error (test network)"},
        {{}, false, "LoadFailed u: No network connection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Start(c.options);
        Recorder events(*network, AdFormat::Rewarded);
        // Offline or not from the start on: every load asks the device.
        ConnectivityMonitor::SetCurrent(
            ConnectivityMonitor::Fixed(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                : NetworkReachability::NotReachable));
        Load(AdFormat::Rewarded, "u");
        EXPECT_EQ(events.Take(), Lines{c.answer});
        Load(AdFormat::Rewarded, "");
        EXPECT_EQ(events.Take(), Lines{}) << "no unit, no request";
        // The monitor is shared by the whole process; without this, the offline setting would
        // reach beyond its case.
        ConnectivityMonitor::SetCurrent(nullptr);
    }

    // InitializeSdk is never called on this network. The load is still answered, with an error, so
    // a caller waiting for a reply is not left hanging.
    network = std::make_unique<TestAdNetwork>(TestAdsOptions{});
    Recorder early(*network, AdFormat::AppOpen);
    Load(AdFormat::AppOpen, "u");
    EXPECT_EQ(early.Take(), Lines{"LoadFailed u: The SDK has not started"});
}

TEST_F(TestAdNetworkTest, AShareOfFillsComesOutTheSameInEveryRun) {
    // Each call starts a new network with the same options, so the sequence of fills begins again
    // from the same point.
    auto pattern = [this] {
        Start({.fill = 0.5, .latency = 0.0});
        Recorder events(*network, AdFormat::Interstitial);
        std::string fills;
        for (int i = 0; i < 40; ++i) {
            Load(AdFormat::Interstitial, "u");
            const Lines answer = events.Take();
            fills += answer == Lines{"Loaded u"} ? '1' : '0';
            // The filled ad is used up so that the next load has to ask again. The frame lets the
            // failed display report itself, and Take drops that line; otherwise the next answer
            // would hold two lines and a fill would be counted as '0'.
            if (fills.back() == '1') {
                network->ShowAd(AdFormat::Interstitial, "u");  // no overlay: used up
                h.Frames(1);
                events.Take();
            }
        }
        return fills;
    };
    const std::string first = pattern();
    EXPECT_EQ(pattern(), first);
    const auto filled = std::count(first.begin(), first.end(), '1');
    // Half of 40 loads would be 20. The wide bounds, 9 to 31, only rule out a share that is
    // ignored or badly skewed.
    EXPECT_GT(filled, 8) << first;
    EXPECT_LT(filled, 32) << first;
}

TEST_F(TestAdNetworkTest, AShownAdIsDrawnPaidForAndHiddenOnceClosed) {
    Start({});
    Ads::TestAdOverlay* overlay = Overlay(AdFormat::Interstitial, 5.0f, 0.0f);
    Recorder events(*network, AdFormat::Interstitial);
    Load(AdFormat::Interstitial, "inter");
    events.Take();

    // The overlay comes up inside the call, but the callbacks wait for the next frame, hence the
    // empty list before Frames and the two lines after it.
    network->ShowAd(AdFormat::Interstitial, "inter");
    EXPECT_TRUE(overlay->IsPresenting());
    EXPECT_TRUE(overlay->gameObject().ActiveSelf());
    EXPECT_FALSE(network->IsAdReady(AdFormat::Interstitial, "inter")) << "an ad shows once";
    EXPECT_EQ(events.Take(), Lines{});
    h.Frames(1);
    EXPECT_EQ(events.Take(), (Lines{"Displayed inter", "RevenuePaid inter"}));
    ASSERT_EQ(events.impressions.size(), 1u);
    const AdImpression& paid = events.impressions[0];
    EXPECT_EQ(paid.NetworkName, "Numora Test Network");
    EXPECT_EQ(paid.AdUnitIdentifier, "inter");
    EXPECT_EQ(paid.AdFormat, "INTER");
    // The amount is compared with the network's own figure for the format, so changing that figure
    // does not break the test.
    EXPECT_DOUBLE_EQ(paid.Revenue, TestAdNetwork::Revenue(AdFormat::Interstitial));
    EXPECT_TRUE(paid.Personalised);
    EXPECT_EQ(overlay->_detailText->GetText(),
              "Interstitial \xC2\xB7 Numora Test Network \xC2\xB7 personalised");

    // Close works at once, although only one frame of the five-second delay has passed: the delay
    // holds back the button, not this method.
    overlay->Close();
    EXPECT_FALSE(overlay->gameObject().ActiveSelf());
    h.Frames(1);
    EXPECT_EQ(events.Take(), Lines{"Hidden inter"});
    Load(AdFormat::Interstitial, "inter");
    EXPECT_EQ(events.Take(), Lines{"Loaded inter"}) << "the next one loads after a close";
}

TEST_F(TestAdNetworkTest, AShowWithNothingToShowOrNowhereToDrawFailsToDisplay) {
    struct Case {
        const char* name;
        TestAdsOptions options;
        bool load;
        bool overlay;
    };
    // Each row removes one condition for a display: the loaded ad, the overlay, or the display's
    // own success. All of them must end in the same single callback.
    const Case cases[] = {
        {"not loaded", {}, false, true},
        {"no overlay", {}, true, false},
        {"display failure", {.displayFail = 1.0}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.options);
        Ads::TestAdOverlay* overlay = c.overlay ? Overlay(AdFormat::AppOpen, 3.0f, 0.0f) : nullptr;
        Recorder events(*network, AdFormat::AppOpen);
        if (c.load) Load(AdFormat::AppOpen, "open");
        // Drops the load's answer, so that the display's outcome stands alone in the check below.
        events.Take();
        network->ShowAd(AdFormat::AppOpen, "open");
        h.Frames(1);
        EXPECT_EQ(events.Take(), Lines{"DisplayFailed open"});
        if (overlay) {
            EXPECT_FALSE(overlay->IsPresenting());
        }
        // In the two rows that did load, this shows that a failed display uses up the ad; the game
        // has to load again before another try.
        EXPECT_FALSE(network->IsAdReady(AdFormat::AppOpen, "open"));
    }
}

TEST_F(TestAdNetworkTest, ARewardedAdPaysOnlyWhenItsCountRunsOut) {
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        Start({});
        // No close delay and a reward after 15 s, so the close button is there from the start and
        // leaving early is a real choice.
        Ads::TestAdOverlay* overlay = Overlay(AdFormat::Rewarded, 0.0f, 15.0f);
        Recorder events(*network, AdFormat::Rewarded);
        Load(AdFormat::Rewarded, "video");
        network->ShowAd(AdFormat::Rewarded, "video");
        h.Frames(1);
        events.Take();
        EXPECT_TRUE(CloseShown(*overlay)) << "closable at any time";
        EXPECT_EQ(overlay->_countdownText->GetText(), "Reward in 15 s");
        // With about half a second left the text still says 1 s, because the count rounds up; it
        // never shows 0 before the reward is earned.
        h.Advance(14.5);
        EXPECT_EQ(overlay->_countdownText->GetText(), "Reward in 1 s");
        EXPECT_EQ(events.Take(), Lines{});
        if (watched) {
            // 14.5 and 0.6 make 15.1 s, just past the count. The reward arrives here, while the ad
            // is still open, and not at the close.
            h.Advance(0.6);
            EXPECT_TRUE(overlay->RewardEarned());
            EXPECT_EQ(overlay->_countdownText->GetText(), "Reward earned");
            EXPECT_EQ(events.Take(), Lines{"RewardReceived video"});
        }
        // Both runs end with Hidden alone. In the one closed early, this also proves that closing
        // does not hand out the reward.
        overlay->Close();
        h.Frames(1);
        EXPECT_EQ(events.Take(), Lines{"Hidden video"});
    }
}

TEST_F(TestAdNetworkTest, AFullScreenAdCanBeClosedOnlyAfterItsDelayOrWhenTakenAway) {
    Start({});
    Ads::TestAdOverlay* overlay = Overlay(AdFormat::Interstitial, 5.0f, 0.0f);
    Recorder events(*network, AdFormat::Interstitial);
    Load(AdFormat::Interstitial, "inter");
    network->ShowAd(AdFormat::Interstitial, "inter");
    h.Frames(1);
    events.Take();
    EXPECT_FALSE(CloseShown(*overlay));
    // One frame has already passed, yet the text reads a full 5 s, again because the remaining
    // time is rounded up.
    EXPECT_EQ(overlay->_countdownText->GetText(), "Close in 5 s");
    // 4.8 s is still within the delay, and 0.3 s more takes it to 5.1 s, when the button appears
    // and the text goes blank.
    h.Advance(4.8);
    EXPECT_FALSE(CloseShown(*overlay));
    EXPECT_FALSE(overlay->CanClose());
    h.Advance(0.3);
    EXPECT_TRUE(CloseShown(*overlay));
    EXPECT_EQ(overlay->_countdownText->GetText(), "");

    // Its screen going away closes it all the same.
    overlay->gameObject().SetActive(false);
    h.Frames(1);
    EXPECT_EQ(events.Take(), Lines{"Hidden inter"});
}

TEST_F(TestAdNetworkTest, AnAdAskedWithoutConsentIsNotPersonalised) {
    Start({}, false);
    Ads::TestAdOverlay* overlay = Overlay(AdFormat::Interstitial, 5.0f, 0.0f);
    Recorder events(*network, AdFormat::Interstitial);
    Load(AdFormat::Interstitial, "inter");
    network->SetHasUserConsent(true);  // too late for the ad already loaded
    network->ShowAd(AdFormat::Interstitial, "inter");
    h.Frames(1);
    ASSERT_EQ(events.impressions.size(), 1u);
    // The consent that counts is the one in force when the ad was loaded. The impression and the
    // text on the overlay must agree on it.
    EXPECT_FALSE(events.impressions[0].Personalised);
    EXPECT_EQ(overlay->_detailText->GetText(),
              "Interstitial \xC2\xB7 Numora Test Network \xC2\xB7 not personalised");
}

TEST_F(TestAdNetworkTest, TheBannerShowsWhileLoadedAndVisibleAndPaysOncePerLoad) {
    Start({});
    GameObject* object = GameObject::Create("TestBanner");
    object->SetActive(false);
    auto* strip = object->AddComponent<Ads::TestBannerStrip>();
    strip->_label = GameObject::Create("Label", object)->AddComponent<Text>();
    network->SetBanner(strip);
    Recorder events(*network, AdFormat::Banner);

    // Creating a banner also starts its load, so there is no LoadAd here. Showing it before the
    // answer only records the wish, and the strip appears when the load completes.
    network->CreateBanner("banner");
    network->ShowBanner("banner");
    EXPECT_FALSE(strip->IsShown()) << "nothing to see before it loads";
    h.Advance(0.6);
    EXPECT_TRUE(strip->IsShown());
    EXPECT_EQ(strip->_label->GetText(), "Banner \xC2\xB7 Numora Test Network \xC2\xB7 personalised");
    EXPECT_EQ(events.Take(), (Lines{"Loaded banner", "RevenuePaid banner"}));
    // Hiding does not throw the loaded banner away: the next show brings it back at once, with no
    // new load and no second payment.
    network->HideBanner("banner");
    EXPECT_FALSE(strip->IsShown());
    network->ShowBanner("banner");
    EXPECT_TRUE(strip->IsShown());
    h.Frames(2);
    EXPECT_EQ(events.Take(), Lines{}) << "shown again, paid once";
    network->ShowBanner("other");
    EXPECT_TRUE(strip->IsShown()) << "a banner never made changes nothing";
}

TEST_F(TestAdNetworkTest, AFailedBannerAsksAgainByItself) {
    Start({.fail = 1.0});
    Recorder events(*network, AdFormat::Banner);
    network->CreateBanner("banner");
    // Long enough for the first load to fail, which starts the wait for the retry.
    h.Advance(0.6);
    EXPECT_EQ(events.Take(), Lines{"LoadFailed banner: Network error (test network)"});
    // Stops short of the retry time, so the count must still be 1. The 1.2 s that follow cross it,
    // and the last 0.6 s cover the latency of the second load.
    h.Advance(TestAdNetwork::kBannerRetrySeconds - 1.0);
    EXPECT_EQ(network->RequestCount(AdFormat::Banner), 1);
    h.Advance(1.2);
    EXPECT_EQ(network->RequestCount(AdFormat::Banner), 2);
    h.Advance(0.6);
    EXPECT_EQ(events.Take(), Lines{"LoadFailed banner: Network error (test network)"});
}

}  // namespace
