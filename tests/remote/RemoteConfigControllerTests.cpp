#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "config/Config.h"
#include "platform/log/Log.h"
#include "platform/remoteconfig/support/ConfigHttpServer.h"
#include "platform/store/PlayerPrefs.h"
#include "record/AppData.h"
#include "remote/RemoteRig.h"

namespace {

using namespace std::chrono_literals;
using Essentials::Controllers::AppData;
using Game::Models::Config;
namespace ConfigKeys = Game::Models::ConfigKeys;
using Korvanta::RemoteConfigController;
using Platform::PlayerPrefs;
using RemoteTest::RemoteRig;

TEST(RemoteConfigController, FetchedValuesComeInForceAndAreKeptInTheStore) {
    RemoteRig rig;
    // The rig comes first because the file is written to its directory; the service with that URL
    // must be installed before Start.
    rig.Install(rig.FileUrl(R"({"MaxDifficulty":6,"InitialCoinCount":400,"UnknownKey":"x"})"));
    Platform::LogCapture log;
    std::vector<bool> decided;
    rig.Start();
    RemoteConfigController::DoAfterInitialize([&](bool hasRemote) { decided.push_back(hasRemote); });
    // The action waits: nothing has been decided until Settle pumps the service and runs frames.
    EXPECT_TRUE(decided.empty());
    rig.Settle();

    ASSERT_EQ(decided, std::vector<bool>{true});
    EXPECT_TRUE(RemoteConfigController::HasRemote());
    EXPECT_TRUE(log.Contains("Remote data loaded and ready"));
    EXPECT_EQ(Config::MaxDifficulty(), 6);
    EXPECT_EQ(Config::MaxDifficultyMove(), 4);  // a registered default
    // Only the fetched values are copied, each as its kind.
    EXPECT_EQ(PlayerPrefs::GetInt(ConfigKeys::MaxDifficulty, 0), 6);
    // The default answers through Config above but isn't written, so the store holds no value that
    // was never fetched.
    EXPECT_FALSE(PlayerPrefs::HasKey(ConfigKeys::MaxDifficultyMove));
    EXPECT_FALSE(PlayerPrefs::HasKey("UnknownKey"));
    // The new player's coins follow the configured start, once.
    EXPECT_EQ(AppData::Instance().Coin(), 400);
    EXPECT_TRUE(AppData::Instance().AssetsInitialized());

    // Decided: a later action runs at once; going away leaves the store's values.
    RemoteConfigController::DoAfterInitialize([&](bool hasRemote) { decided.push_back(hasRemote); });
    EXPECT_EQ(decided.size(), 2u);
    Platform::Destroy(rig.object);
    // The rig's destructor destroys whatever object still points to, so the pointer is cleared
    // after destroying it here.
    rig.object = nullptr;
    rig.analytics.harness.Frames(1);
    EXPECT_FALSE(Config::HasRemote());
    // With no controller left, the 6 now comes from the store.
    EXPECT_EQ(Config::MaxDifficulty(), 6);
}

// The error lines written while in scope.
class ErrorLines {
public:
    ErrorLines()
        : _id(Platform::Log::AddListener([this](Platform::LogLevel level, std::string_view line) {
              if (level == Platform::LogLevel::Error) _lines.emplace_back(line);
          })) {}
    ~ErrorLines() { Platform::Log::RemoveListener(_id); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
    int _id;
};

// Each way of not getting remote values decides false once, with its line,
// leaves the store as it was and still gives the new player the starting assets.
// Only a server that answers wrongly is an error; the other ways are normal starts.
TEST(RemoteConfigController, WithoutRemoteValuesTheStoredAndCodeDefaultsStay) {
    struct Case {
        const char* name;
        bool online;
        bool slowServer;
        std::string document;
        const char* line;
        bool error;
        bool address = true;
    };
    const std::vector<Case> cases = {
        {"offline", false, false, R"({"MaxDifficulty":6})", "Offline Connection", false},
        {"the time limit", true, true, R"({"MaxDifficulty":6})", "Remote Discarded", true},
        {"a refused document", true, false, R"({"MaxDifficulty":"six"})", "Complete Initialization Failed",
         true},
        {"no server address", true, false, R"({"MaxDifficulty":6})", "No remote configuration address set",
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::ConfigHttpServer server({.body = c.document, .delay = c.slowServer ? 1s : 0ms});
        RemoteRig rig(c.address ? server.Url() : "");
        PlayerPrefs::SetInt(ConfigKeys::MaxDifficultyMove, 5);  // an earlier run's value
        Platform::LogCapture log;
        ErrorLines errors;
        int decisions = 0;
        rig.Start(c.online, 0.5f);
        RemoteConfigController::DoAfterInitialize([&](bool hasRemote) {
            EXPECT_FALSE(hasRemote);
            ++decisions;
        });
        rig.Settle(2.0, !c.slowServer);  // the time limit runs on game time
        // A late answer, even a good one, changes nothing.
        rig.sdk->WaitUntilIdle(5s);
        rig.sdk->Pump();
        rig.analytics.harness.Frames(2);

        EXPECT_EQ(decisions, 1);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(!errors.Lines().empty(), c.error) << (errors.Lines().empty() ? "" : errors.Lines()[0]);
        EXPECT_FALSE(Config::HasRemote());
        EXPECT_EQ(Config::MaxDifficulty(), 4);
        EXPECT_EQ(Config::MaxDifficultyMove(), 5);
        EXPECT_FALSE(PlayerPrefs::HasKey(ConfigKeys::MaxDifficulty));
        EXPECT_EQ(AppData::Instance().Coin(), 250);
        EXPECT_TRUE(AppData::Instance().AssetsInitialized());
    }
}

TEST(RemoteConfigController, WithoutAControllerActionsRunAtOnceOnStoredValues) {
    Platform::EngineHarness harness;
    bool ran = false;
    // Records true only if the action ran at once and was told that there are no remote values.
    RemoteConfigController::DoAfterInitialize([&](bool hasRemote) { ran = !hasRemote; });
    // An empty action is accepted and ignored.
    RemoteConfigController::DoAfterInitialize(nullptr);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(RemoteConfigController::IsInitialized());
}

TEST(AppDataRemoteInitializer, AddsOnlyTheDifferenceToWhatThePlayerHasNow) {
    using Game::Behaviours::AppDataRemoteInitializer;
    // The arguments are the current amount, the old start and the new start. The difference of the
    // starts is added: 300 + (400 - 250) = 450, and 10 + (100 - 250) = -140, which is raised to 0.
    EXPECT_EQ(AppDataRemoteInitializer::Adjusted(250, 250, 400), 400);
    EXPECT_EQ(AppDataRemoteInitializer::Adjusted(300, 250, 400), 450);  // 50 earned meanwhile stays
    EXPECT_EQ(AppDataRemoteInitializer::Adjusted(10, 250, 100), 0);     // never below nothing
    // The sum, 4294967200, doesn't fit an int and is held at the largest one instead of wrapping
    // to a negative balance.
    EXPECT_EQ(AppDataRemoteInitializer::Adjusted(2147483600, 0, 2147483600), 2147483647);
}

TEST(AppDataRemoteInitializer, APlayerWhoseAssetsWereGivenIsLeftAlone) {
    RemoteRig rig;
    rig.Install(rig.FileUrl(R"({"InitialCoinCount":400})"));
    // Set before Start, since the initializer reads the mark once the decision falls. Without it
    // the 7 coins would become 157.
    AppData::Instance().SetAssetsInitialized(true);
    AppData::Instance().SetCoin(7);
    rig.Start();
    rig.Settle();
    ASSERT_TRUE(RemoteConfigController::HasRemote());
    EXPECT_EQ(AppData::Instance().Coin(), 7);
}

}  // namespace
