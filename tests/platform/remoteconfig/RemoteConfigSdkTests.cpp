/*
 * Runs the remote configuration client against a local HTTP server or a file and follows a value
 * from fetch to use. A fetch only brings data in; activating it puts it in force and writes the
 * cache, and GetValue then prefers it to the defaults. Completion callbacks are driven by Pump, so
 * the helpers pump until their callback has run. The clients built in one test share its cache
 * file and its hand-set clock, which lets a test play several runs of the program.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/remoteconfig/RemoteConfigCache.h"
#include "platform/remoteconfig/RemoteConfigSdk.h"
#include "support/ConfigHttpServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Platform::RemoteConfig::LastFetchStatus;
using Platform::RemoteConfig::RemoteConfigCache;
using Platform::RemoteConfig::RemoteConfigSdk;
using Platform::RemoteConfig::ValueKind;
using Platform::RemoteConfig::ValueSource;
using TestSupport::ConfigHttpServer;

class RemoteConfigSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("numora-rc-sdk-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    // Builds a client as a fresh start of the program would, on the fixture's cache file. The
    // clock lambda reads _nowMs through the fixture, so moving _nowMs also moves time for clients
    // already made, and the client must not outlive the fixture.
    std::unique_ptr<RemoteConfigSdk> Make(const std::string& url) {
        RemoteConfigSdk::Options options;
        options.url = url;
        options.cacheFile = _dir / RemoteConfigCache::FileName;
        options.nowMs = [this] { return _nowMs; };
        options.fetchTimeout = 1500ms;
        auto sdk = std::make_unique<RemoteConfigSdk>(std::move(options));
        // The kinds are what a fetched value is checked against: "six" for MaxDifficulty is
        // refused because an integer is expected.
        sdk->SetValueKinds({{"MaxDifficulty", ValueKind::Integer}, {"ShowAndroid", ValueKind::Boolean}});
        return sdk;
    }

    // Runs an async call to its end: pumps until `done` ran.
    static void Settle(RemoteConfigSdk& sdk, const bool& done) {
        // `done` is a reference to the caller's flag, read again in each round. The round count
        // bounds the loop, so a callback that never comes fails the test and does not hang it. The
        // short sleep is taken only when Pump had nothing to run.
        for (int i = 0; i < 400 && !done; ++i) {
            sdk.WaitUntilIdle(2s);
            if (sdk.Pump() == 0 && !done) std::this_thread::sleep_for(5ms);
        }
        // A failed ASSERT leaves only this function; the helper that called it carries on.
        ASSERT_TRUE(done);
    }
    static void Fetch(RemoteConfigSdk& sdk, double cacheSeconds = 0.0) {
        bool done = false;
        sdk.FetchAsync(cacheSeconds, [&] { done = true; });
        Settle(sdk, done);
    }
    static bool Activate(RemoteConfigSdk& sdk) {
        bool done = false, activated = false;
        sdk.ActivateAsync([&](bool a) {
            activated = a;
            done = true;
        });
        Settle(sdk, done);
        // The callback can run before the file is written, and a later client or a direct read of
        // the cache would then find the old content.
        sdk.WaitUntilIdle(2s);  // the cache write
        return activated;
    }

    fs::path _dir;
    std::int64_t _nowMs = 1798185600000;
};

TEST_F(RemoteConfigSdkTest, ValuesComeFromActivatedDataThenDefaultsThenNothing) {
    ConfigHttpServer server({.body = R"({"MaxDifficulty":6})"});
    auto sdk = Make(server.Url());
    bool done = false;
    sdk->SetDefaultsAsync({{"MaxDifficulty", std::int64_t{4}}, {"ShowAndroid", false}}, [&] { done = true; });
    Settle(*sdk, done);
    // Values come back as text whatever type the default had: the integer 4 reads as "4", and
    // false as "false".
    EXPECT_EQ(sdk->GetValue("MaxDifficulty").data, "4");
    EXPECT_EQ(sdk->GetValue("MaxDifficulty").source, ValueSource::Default);

    Fetch(*sdk);
    EXPECT_EQ(sdk->Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(sdk->Info().fetchTimeMs, _nowMs);
    // Fetched is not yet in force.
    EXPECT_EQ(sdk->GetValue("MaxDifficulty").source, ValueSource::Default);
    EXPECT_TRUE(Activate(*sdk));
    EXPECT_EQ(sdk->GetValue("MaxDifficulty").data, "6");
    EXPECT_EQ(sdk->GetValue("MaxDifficulty").source, ValueSource::Remote);
    EXPECT_EQ(sdk->GetValue("ShowAndroid").data, "false");
    EXPECT_EQ(sdk->GetValue("ShowAndroid").source, ValueSource::Default);
    EXPECT_EQ(sdk->GetValue("Unknown").source, ValueSource::Static);
    EXPECT_EQ(sdk->GetValue("Unknown").data, "");
    // The same fetch twice activates nothing new.
    EXPECT_FALSE(Activate(*sdk));
}

TEST_F(RemoteConfigSdkTest, TheCacheAgeHoldsAcrossRunsAndOnlyForTheSameUrl) {
    ConfigHttpServer server({.body = R"({"MaxDifficulty":6})"});
    {
        auto first = Make(server.Url());
        Fetch(*first);
        // The cache is written on activation, so without this step the next client would find
        // nothing to reuse.
        ASSERT_TRUE(Activate(*first));
    }
    ASSERT_EQ(server.Requests(), 1);
    server.SetAnswer({.body = R"({"MaxDifficulty":7})"});

    // Ages count from the first fetch at time T. This client asks at T + 2 s, within the 3 s
    // allowed, so the request count stays at 1 and the value is still 6, though the server now
    // offers 7.
    _nowMs += 2000;
    auto young = Make(server.Url());
    Fetch(*young, 3.0);
    EXPECT_EQ(server.Requests(), 1);  // taken from the cache
    Activate(*young);
    EXPECT_EQ(young->GetValue("MaxDifficulty").data, "6");
    young.reset();

    _nowMs += 2000;  // now older than the 3 s age
    // At T + 4 s the cached copy is too old and the server is asked again. Using the cache at T +
    // 2 s must not have renewed its age, or this would be only 2 s.
    auto old = Make(server.Url());
    Fetch(*old, 3.0);
    EXPECT_EQ(server.Requests(), 2);
    Activate(*old);
    EXPECT_EQ(old->GetValue("MaxDifficulty").data, "7");
    old.reset();

    // Another URL never takes this URL's cache; no URL never gets an answer.
    auto none = Make("");
    Fetch(*none, 3600.0);
    EXPECT_EQ(none->Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_FALSE(Activate(*none));
    EXPECT_EQ(none->GetValue("MaxDifficulty").source, ValueSource::Static);
}

// Each bad answer fails the fetch with one log line and leaves what was in force.
TEST_F(RemoteConfigSdkTest, ABadAnswerIsRefusedWithOneLineAndChangesNothing) {
    struct Case {
        const char* name;
        ConfigHttpServer::Answer answer;
    };
    // The server error carries a well-formed body, so a client that ignored the status would show
    // 9. The two oversized bodies are 10 MiB with a declared length and 3 MiB without one; the
    // second can be found too large only by counting what arrives.
    const std::vector<Case> cases = {
        {"not json", {.body = "<html>oops</html>"}},
        {"an array", {.body = R"([{"MaxDifficulty":6}])"}},
        {"a wrong type", {.body = R"({"MaxDifficulty":"six"})"}},
        {"a server error", {.status = 500, .body = R"({"MaxDifficulty":9})"}},
        {"an oversized body", {.body = std::string(10u << 20, ' ')}},
        {"an oversized body of no declared length",
         {.body = std::string(3u << 20, ' '), .declareLength = false}},
    };
    ConfigHttpServer server({.body = R"({"MaxDifficulty":6})"});
    auto sdk = Make(server.Url());
    Fetch(*sdk);
    ASSERT_TRUE(Activate(*sdk));
    // Taken after Activate has waited for the cache write, so these are the finished bytes. The
    // file is compared with them once all bad answers have been tried.
    const std::string cacheBefore = [&] {
        std::ifstream in(_dir / RemoteConfigCache::FileName, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetAnswer(c.answer);
        Platform::LogCapture log;
        _nowMs += 1000;  // past the cache age of 0 s: the server is asked
        Fetch(*sdk);
        EXPECT_EQ(sdk->Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(log.Count("Remote configuration not used"), 1u);
        // The failed fetch leaves nothing waiting to be activated, and 6 from the good answer
        // stays in force.
        EXPECT_FALSE(Activate(*sdk));
        EXPECT_EQ(sdk->GetValue("MaxDifficulty").data, "6");
    }
    std::ifstream in(_dir / RemoteConfigCache::FileName, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
              cacheBefore);
}

TEST_F(RemoteConfigSdkTest, AServerSlowerThanTheTimeoutFailsWithinIt) {
    ConfigHttpServer server({.body = R"({"MaxDifficulty":6})", .delay = 5s});
    auto sdk = Make(server.Url());
    sdk->SetFetchTimeout(200ms);
    const auto start = std::chrono::steady_clock::now();
    Fetch(*sdk);
    // The limit lies between the 200 ms timeout and the server's 5 s delay: roomy enough for a
    // slow machine, yet out of reach for a client that waits for the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(sdk->Info().lastFetchStatus, LastFetchStatus::Failure);
}

TEST_F(RemoteConfigSdkTest, AFileUrlIsReadLikeAServerAnswer) {
    const fs::path document = _dir / "config.json";
    std::ofstream(document) << R"({"MaxDifficulty":5,"ShowAndroid":true})";
    auto sdk = Make("file://" + document.string());
    Fetch(*sdk);
    ASSERT_TRUE(Activate(*sdk));
    EXPECT_EQ(sdk->GetValue("MaxDifficulty").data, "5");
    EXPECT_EQ(sdk->GetValue("ShowAndroid").data, "true");
}

TEST_F(RemoteConfigSdkTest, GoingAwayMidFetchNeitherWaitsForTheServerNorRunsTheAnswer) {
    ConfigHttpServer server({.body = R"({"MaxDifficulty":6})", .delay = 5s});
    bool ran = false;
    std::chrono::steady_clock::time_point start;
    {
        auto sdk = Make(server.Url());
        // Longer than the server's delay, so neither the timeout nor the answer can end the fetch
        // within the 3 s checked below; only the client's destruction can.
        sdk->SetFetchTimeout(10s);
        sdk->FetchAsync(0.0, [&] { ran = true; });
        // Mid-fetch for certain: the server holds the request.
        const auto limit = std::chrono::steady_clock::now() + 5s;
        // The server counts a request before it starts its delay, so a count of 1 means the answer
        // is still being held back.
        while (server.Requests() == 0 && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(1ms);
        ASSERT_EQ(server.Requests(), 1);
        // Started as the last step in the scope, so the time measured is that of the client's
        // destructor. The server lives on outside the scope and does not add to it.
        start = std::chrono::steady_clock::now();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_FALSE(ran);
}

}  // namespace
