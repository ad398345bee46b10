/*
 * Holds the data directory's lock in the test process and starts the game against it, headless and
 * in a window, then releases the lock and starts it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "e2e/GameRun.h"
#include "platform/store/DataDirectoryLock.h"

namespace {

// While another copy holds the data directory the game does not start, in a
// window or headless, and touches nothing there; once it is gone it starts.
TEST(SecondCopyRun, IsRefusedWhileAnotherCopyHoldsTheDataDirectory) {
    E2e::TempDir dir;
    const std::string data = dir.Path().string();
    // Optional, so that the lock can be let go in the middle of the test.
    std::optional<Platform::DataDirectoryLock> first(dir.Path());
    E2e::RunOptions window;
    window.env = E2e::DummyDisplayEnv();
    for (const auto& [name, args, options] :
         {std::tuple{"headless",
                     std::vector<std::string>{"--headless", "--data-dir", data, "--frames", "120"},
                     E2e::RunOptions{}},
          std::tuple{"window", std::vector<std::string>{"--data-dir", data, "--frames", "120"}, window}}) {
        const E2e::RunResult r = E2e::Run("numora", args, options);
        EXPECT_EQ(r.exitCode, 1) << name << ": " << r.output;
        EXPECT_NE(r.output.find("numora: Numora is already running with this data directory\n"),
                  std::string::npos)
            << name << ": " << r.output;
        // The lock is checked before the store or the log is created.
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.sqlite3")) << name;
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "numora.log")) << name;
    }
    first.reset();
    const E2e::RunResult r = E2e::Run("numora", {"--headless", "--data-dir", data, "--frames", "120"});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // A count of 1 shows that the two refused starts were not counted.
    EXPECT_EQ(E2e::ReadStore(dir.Path())->GetInt("SessionCount", -1), 1);
}

}  // namespace
