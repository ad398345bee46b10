/*
 * Runs the real game headless through the ad scripts and judges it from outside by the files it
 * leaves behind. A test seeds a preference store, lets Play run the script to its end, then
 * compares UI dumps, the stored values, the log and the app-analytics queue with what the player
 * should have seen. The helpers read from the same temporary directory the game ran in, so Play
 * has to come before them. The last test expects the game to refuse its settings, so it starts the
 * program without Play.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <sstream>

#include "e2e/GameRun.h"
#include "e2e/UiDump.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// The real game, headless, playing one of the ads scripts beside this file
// from a data directory whose store holds only what the test seeds.
class AdsScript : public ::testing::Test {
protected:
    // An ASSERT in here only leaves Play, not the test that called it. Callers therefore wrap the
    // call in ASSERT_NO_FATAL_FAILURE, or they would go on to check dumps of a failed run.
    void Play(const std::string& script, const std::map<std::string, int>& seed,
              std::vector<std::string> env = {}) {
        {
            // The inner block lets go of this store before the game process opens the same
            // directory.
            auto store = Platform::SqlitePreferenceStore::OpenInDirectory(_dir.Path());
            for (const auto& [key, value] : seed) store->SetInt(key, value);
        }
        E2e::RunOptions options;
        // The scripts name their dumps without a folder, so the working directory decides where
        // they land; Dump looks for them here.
        options.workingDir = _dir.Path();
        options.env = std::move(env);
        const std::string path = std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + script;
        auto r =
            E2e::Run("numora", {"--headless", "--data-dir", _dir.Path().string(), "--script", path}, options);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        _store = E2e::ReadStore(_dir.Path());
    }
    // -1 for a key not stored, or when the run failed.
    int Int(const std::string& key) const { return _store ? _store->GetInt(key, -1) : -1; }

    static const nlohmann::json* Find(const nlohmann::json& node, const std::string& name) {
        return E2e::FindInDump(node, name);
    }
    nlohmann::json Dump(const std::string& file) const { return E2e::ReadUiDump(_dir.Path() / file); }
    bool Shows(const std::string& file, const std::string& name) const {
        return Find(Dump(file), name) != nullptr;
    }
    std::string TextOf(const std::string& file, const std::string& name) const {
        // Find returns a pointer into the tree it is given, so the dump needs a name here; a
        // temporary would be gone before the text is read.
        const auto dump = Dump(file);
        const auto* node = Find(dump, name);
        return node ? node->value("text", "<no text>") : "<absent>";
    }
    // A file that cannot be opened reads as an empty string, which AppEvents turns into an empty
    // list.
    std::string Read(const fs::path& file) const {
        std::ifstream in(_dir.Path() / file);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string Log() const { return Read("numora.log"); }
    // The app-analytics events of the run with this name, as their "params".
    std::vector<std::string> AppEvents(const std::string& name) const {
        std::vector<std::string> params;
        std::istringstream lines(Read(fs::path("analytics") / "app.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            // Ordered JSON keeps the keys as the game wrote them, so the dumped params can be
            // compared with literal strings. With exceptions off, a broken line parses to a value
            // that is no object and is passed over.
            const auto event = nlohmann::ordered_json::parse(line, nullptr, false);
            if (event.is_object() && event.value("name", "") == name)
                params.push_back(event["params"].dump());
        }
        return params;
    }

    // Consent answered on an earlier run.
    static constexpr int kConsented = 1;
    E2e::TempDir _dir;
    // Null until Play has seen exit code 0 and read the store back; Int relies on that for its -1.
    std::shared_ptr<Platform::MemoryPreferenceStore> _store;
};

// Nothing is seeded, so the consent values checked at the end were written by this run.
TEST_F(AdsScript, OnAFirstDayTheInterstitialComesWithTheSixthCompletedLevel) {
    ASSERT_NO_FATAL_FAILURE(Play("ads-first-day.txt", {}));
    EXPECT_FALSE(Shows("ads-fifth.json", "TestInterstitial"));
    EXPECT_TRUE(Shows("ads-fifth.json", "TestBanner")) << "ads run once accepted";
    EXPECT_TRUE(Shows("ads-sixth.json", "TestInterstitial"));
    EXPECT_FALSE(Shows("ads-sixth.json", "AdCloseButton")) << "not closable at once";
    EXPECT_FALSE(Shows("ads-after-close.json", "TestInterstitial"));
    // The escapes are the UTF-8 bytes of a middle dot. The space after them also ends the hex
    // escape, which would otherwise swallow following hex digits.
    EXPECT_EQ(TextOf("ads-after-close.json", "BannerText"),
              "Banner \xC2\xB7 Numora Test Network \xC2\xB7 personalised");
    // Six levels were completed, so 0 shows the counter was reset by the ad.
    EXPECT_EQ(Int("PlayedLevelsAfterAd"), 0);
    EXPECT_EQ(Int("Level"), 2) << "chapter 2 after the sixth level";
    EXPECT_EQ(Int("AttRequestAsked"), 1);
    EXPECT_EQ(Int("AdConsent"), 1);
    EXPECT_EQ(AppEvents("ActiveAdLayer"), std::vector<std::string>{R"({"AdLayer":1})"});
    // Comparing whole lists also fixes the number and order: one banner impression, then one
    // interstitial.
    EXPECT_EQ(
        AppEvents("ad_impression"),
        (std::vector<std::string>{R"({"ad_platform":"Numora Test Ads","ad_source":"Numora Test Network",)"
                                  R"("ad_unit_name":"numora-banner","ad_format":"BANNER","value":0.0004,)"
                                  R"("currency":"USD"})",
                                  R"({"ad_platform":"Numora Test Ads","ad_source":"Numora Test Network",)"
                                  R"("ad_unit_name":"numora-interstitial","ad_format":"INTER",)"
                                  R"("value":0.004,"currency":"USD"})"}));
}

// The counter is seeded with 5, so a single completed level brings the interstitial.
TEST_F(AdsScript, ACountdownUnderAnInterstitialKeepsItsSecondsUntilTheClose) {
    ASSERT_NO_FATAL_FAILURE(
        Play("ads-countdown-interstitial.txt",
             {{"Mode", 2}, {"AttRequestAsked", 1}, {"AdConsent", kConsented}, {"PlayedLevelsAfterAd", 5}}));
    EXPECT_TRUE(Shows("ads-countdown-ad.json", "TestInterstitial"));
    EXPECT_EQ(TextOf("ads-countdown-ad.json", "CountdownText"), "30");
    EXPECT_EQ(TextOf("ads-countdown-ad-later.json", "CountdownText"), "30");
    EXPECT_EQ(TextOf("ads-countdown-resumed.json", "CountdownText"), "30");
    // Without this last dump a countdown that never started again would pass too.
    EXPECT_EQ(TextOf("ads-countdown-running.json", "CountdownText"), "27");
    EXPECT_EQ(Int("PlayedLevelsAfterAd"), 0);
}

// The fixed start time puts the log stamps in the hour after 09:00, which the search text below
// relies on.
TEST_F(AdsScript, FailingLoadsAskAgainAfterLongerWaitsAndTheRewardedRetrySaysNoVideo) {
    ASSERT_NO_FATAL_FAILURE(Play("ads-load-failures.txt",
                                 {{"Mode", 2}, {"AttRequestAsked", 1}, {"AdConsent", kConsented}},
                                 {"NUMORA_TEST_ADS=fail=1,latency=0", "NUMORA_NOW=2026-12-25T09:00:00Z"}));
    EXPECT_TRUE(Shows("ads-failures-not-ready.json", "AdsNotReadyPopup"));
    EXPECT_FALSE(Shows("ads-failures-popup.json", "AdsNotReadyPopup"));
    for (const char* choice : {"FailPopup", "KeyTryAgainButton", "NoThanksButton", "RewardedTryAgainButton"})
        EXPECT_TRUE(Shows("ads-failures-popup.json", choice)) << choice;
    EXPECT_FALSE(Shows("ads-failures-retried.json", "FailPopup"))
        << "the Key retry still plays the level again";
    // One less than the 3 left in the rewarded retry test, where no Key is spent.
    EXPECT_EQ(Int("KeyBooster"), 2);

    // The rewarded unit's failures, each with the count before it, at the UTC time of day (09:MM:SS).
    const std::string log = Log();
    const std::string line = "Ad failed to load RewardedVideo, retryAttempt: ";
    const std::string time = "errorInfo: Network error (test network), Time: 09:";
    std::vector<int> seconds;
    int attempt = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) {
        EXPECT_EQ(std::stoi(log.substr(at + line.size())), attempt++);
        // Searching from this failure's own position pairs it with its own time stamp.
        const size_t stamp = log.find(time, at);
        ASSERT_NE(stamp, std::string::npos);
        // After the matched "09:" come two digits of minutes, a colon and two of seconds:
        // "09:01:02" gives 1 * 60 + 2 = 62.
        seconds.push_back(std::stoi(log.substr(stamp + time.size(), 2)) * 60 +
                          std::stoi(log.substr(stamp + time.size() + 3, 2)));
    }
    // Seven waits need eight failures, and the loop below indexes that far, so a shorter list has
    // to stop the test.
    ASSERT_GE(seconds.size(), 8u) << log;
    // The wait doubles up to 64 seconds and stays there. Stamps hold whole seconds, hence the
    // tolerance of 1. The waits add up to 190 seconds, well inside the hour.
    const int waits[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < std::size(waits); ++i)
        EXPECT_NEAR(seconds[i + 1] - seconds[i], waits[i], 1) << "wait " << i + 1;
}

TEST_F(AdsScript, ARewardedRetryPlaysTheLevelAgainOnlyForAVideoWatchedToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(
        Play("ads-rewarded-retry.txt", {{"Mode", 2}, {"AttRequestAsked", 1}, {"AdConsent", kConsented}}));
    EXPECT_TRUE(Shows("ads-rewarded-early.json", "FailPopup")) << "closed early: nothing";
    EXPECT_EQ(TextOf("ads-rewarded-earned.json", "Countdown"), "Reward earned");
    EXPECT_FALSE(Shows("ads-rewarded-watched.json", "FailPopup"));
    EXPECT_FALSE(Shows("ads-rewarded-watched.json", "TestRewarded"));
    EXPECT_EQ(TextOf("ads-rewarded-watched.json", "CountdownText"), "30");
    EXPECT_EQ(Int("KeyBooster"), 3) << "no Key spent";
    EXPECT_EQ(Int("LevelCountdown"), 1);
    // A single event, though two videos were opened: the one closed early claims no replay.
    EXPECT_EQ(AppEvents("LevelReplay_Countdown"),
              std::vector<std::string>{R"({"Level":1,"ReplayClaimedBy":"Rewarded"})"});
}

// A stored 0 is an answer, unlike a missing key, so the player is not asked again.
TEST_F(AdsScript, TheDailyCoinsPayOnlyForAWatchedVideoAndADeclinedConsentIsKept) {
    ASSERT_NO_FATAL_FAILURE(
        Play("ads-daily-coins.txt", {{"hasplayed", 1}, {"AttRequestAsked", 1}, {"AdConsent", 0}}));
    EXPECT_EQ(TextOf("ads-coins-banner.json", "BannerText"),
              "Banner \xC2\xB7 Numora Test Network \xC2\xB7 not personalised");
    EXPECT_FALSE(Shows("ads-coins-banner.json", "ConsentPopup")) << "asked once";
    EXPECT_TRUE(Shows("ads-coins-early.json", "ShopPanel"));
    EXPECT_FALSE(Shows("ads-coins-early.json", "DailyCoinClaimed")) << "closed early: nothing";
    EXPECT_EQ(TextOf("ads-coins-video.json", "AdDetail"),
              "Rewarded \xC2\xB7 Numora Test Network \xC2\xB7 not personalised");
    // 25 more than the 250 of the offline test, so the video closed early paid nothing.
    EXPECT_EQ(Int("Coin"), 275);
    EXPECT_EQ(Int("AdConsent"), 0);
    EXPECT_EQ(AppEvents("RewardedWatched"),
              std::vector<std::string>{R"({"RewardedSource":"ShopDailyCoin"})"});
}

TEST_F(AdsScript, OfflineNoAdLoadsAndTheDailyCoinsVideoSaysThereIsNoConnection) {
    // Consent is seeded as given, so a missing banner comes from the lost connection and not from
    // a refusal.
    ASSERT_NO_FATAL_FAILURE(Play("ads-offline.txt",
                                 {{"hasplayed", 1}, {"AttRequestAsked", 1}, {"AdConsent", kConsented}},
                                 {"NUMORA_OFFLINE=1"}));
    EXPECT_FALSE(Shows("ads-offline-start.json", "TestBanner"));
    EXPECT_TRUE(Shows("ads-offline-coins.json", "NoConnectionPopup"));
    EXPECT_FALSE(Shows("ads-offline-coins.json", "TestRewarded"));
    EXPECT_FALSE(Shows("ads-offline-coins.json", "AdsNotReadyPopup")) << "one popup says why";
    EXPECT_FALSE(Shows("ads-offline-closed.json", "NoConnectionPopup"));
    EXPECT_TRUE(Shows("ads-offline-closed.json", "ShopPanel"));
    EXPECT_EQ(Int("Coin"), 250) << "nothing paid";
    EXPECT_NE(Log().find("No network connection"), std::string::npos);
}

// Play demands exit code 0, so the program is run directly here, without a script.
TEST_F(AdsScript, ABadTestAdsSettingStopsTheRunAndSaysWhy) {
    for (const char* bad : {"fill=2", "latency=x", "often=1"}) {
        SCOPED_TRACE(bad);
        E2e::RunOptions options;
        options.env = {std::string("NUMORA_TEST_ADS=") + bad};
        auto r =
            E2e::Run("numora", {"--headless", "--data-dir", _dir.Path().string(), "--frames", "5"}, options);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.output.find("numora: NUMORA_TEST_ADS: "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("(for example fill=1,latency=0.3,fail=0)"), std::string::npos) << r.output;
    }
}

}  // namespace
