/*
 * Starts the game as a separate process and checks what it leaves behind: the stored record after
 * two plain runs, a store file that is not a database, and the exit codes and messages for bad
 * arguments. State passes between runs through the data directory alone, and the store is read
 * after the game has exited.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "e2e/GameRun.h"

namespace {

// Both runs on one day whatever the machine's clock says (25 December, day 359).
E2e::RunOptions OnChristmasDay() {
    E2e::RunOptions options;
    options.env = {"NUMORA_NOW=2026-12-25T09:00:00Z"};
    return options;
}

}  // namespace

// No script plays anything, so apart from the session counters these are a new player's starting
// values.
TEST(PlayerRecordRun, TwoHeadlessRunsLeaveTheWholeRecordInTheStore) {
    E2e::TempDir dir;
    const std::string data = dir.Path().string();
    for (int run = 0; run < 2; ++run) {
        // Two seconds: past the splash into the main scene, where the record counts the run.
        auto r = E2e::Run("numora", {"--headless", "--data-dir", data, "--frames", "120"}, OnChristmasDay());
        ASSERT_EQ(r.exitCode, 0) << r.output;
    }
    auto store = E2e::ReadStore(dir.Path());
    // Two runs on one day: SessionCount goes up each time, Age does not. With the machine's clock,
    // a midnight between the runs would make Age 2.
    EXPECT_EQ(store->GetInt("SessionCount", -1), 2);
    EXPECT_EQ(store->GetInt("Age", -1), 1);
    EXPECT_EQ(store->GetInt("LastSessionDay", -1), 359);
    for (const char* key :
         {"Level", "Stage", "LevelMoves", "ChapterMoves", "LevelCountdown", "ChapterCountdown"})
        EXPECT_EQ(store->GetInt(key, -1), 1) << key;
    EXPECT_EQ(store->GetInt("Coin", -1), 250);
    for (const char* key : {"HintBooster", "SkipBooster", "KeyBooster"})
        EXPECT_EQ(store->GetInt(key, -1), 3) << key;
    EXPECT_EQ(store->GetInt("Mode", -1), 0);
    // Compared as text, so the order of the JSON keys counts too.
    EXPECT_EQ(store->GetString("HintStateClassic", ""), R"({"Level":{"x":0,"y":0},"UnlockedSteps":2})");
    EXPECT_EQ(store->GetString("DailyCoinClaimDay", ""), "01/01/0001 00:00:00");
    EXPECT_EQ(store->GetString("DailyGiftClaimDay", ""), "01/01/0001 00:00:00");
    // Typed as the record keeps them: strings are not readable as ints.
    EXPECT_EQ(store->GetInt("HintStateClassic", -7), -7);
}

TEST(PlayerRecordRun, ADamagedStoreIsMovedAsideAndTheRunStillSucceeds) {
    E2e::TempDir dir;
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // game opens the file.
    std::ofstream(dir.Path() / "prefs.sqlite3")
        << "this is not a database, just some bytes that are not sqlite";
    // Past the splash: the main scene counts the run.
    auto r = E2e::Run("numora", {"--headless", "--data-dir", dir.Path().string(), "--frames", "120"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // What follows "damaged-" in the name is left open; one match is enough.
    bool movedAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        movedAside |= entry.path().filename().string().starts_with("prefs.sqlite3.damaged-");
    EXPECT_TRUE(movedAside);
    // The replacement store starts from nothing, so this run counts as the first.
    EXPECT_EQ(E2e::ReadStore(dir.Path())->GetInt("SessionCount", -1), 1);
}

TEST(GameCommandLine, UnknownOptionsAndBadScriptsFail) {
    auto r = E2e::Run("numora", {"--bogus"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("usage: numora"), std::string::npos);

    E2e::TempDir dir;
    auto script = E2e::WriteScript(dir.Path(), "bad.txt", "wait 0.1\n# fine\nfly away\n");
    r = E2e::Run("numora", {"--headless", "--data-dir", dir.Path().string(), "--script", script.string()});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("bad.txt:3:"), std::string::npos) << r.output;
}
