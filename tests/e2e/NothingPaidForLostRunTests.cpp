// A run that ends while the player holds something paid for or earned (a
// level a Skip finished, a streak gift on screen) loses none of it: the next
// run starts with it paid, or with the payment given back.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "e2e/GameRun.h"

namespace {

// The start of the Classic chapter script, up to (not including) the first
// line that begins with `stop`.
std::string ChapterScriptUpTo(const std::string& stop) {
    std::ifstream in(std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/progress-classic-chapter.txt");
    std::string text;
    for (std::string line; std::getline(in, line) && !line.starts_with(stop);) text += line + "\n";
    return text;
}

E2e::RunResult Play(const E2e::TempDir& dir, const std::string& script) {
    const auto path = E2e::WriteScript(dir.Path(), "play.txt", script);
    return E2e::Run("numora",
                    {"--headless", "--data-dir", (dir.Path() / "data").string(), "--script", path.string()});
}

E2e::RunResult NextRun(const E2e::TempDir& dir) {
    return E2e::Run("numora",
                    {"--headless", "--data-dir", (dir.Path() / "data").string(), "--frames", "120"});
}

TEST(NothingPaidForLostRun, ASkipThatFinishedALevelIsGivenBackUnlessTheLevelIsPassed) {
    struct Case {
        const char* name;
        const char* after;  // what the player does once the result shows
        int stage, skips;
    };
    for (const Case& c : {Case{"quit on the result", "quit\n", 2, 3},
                          Case{"continued, then quit", "tap NextPuzzleButton\nwait 0.8\nquit\n", 3, 2}}) {
        E2e::TempDir dir;
        const E2e::RunResult played =
            Play(dir, ChapterScriptUpTo("# Level 2:") +
                          "tap SkipButton\nwait-for NextPuzzleButton 20\nwait 0.5\n" + c.after);
        ASSERT_EQ(played.exitCode, 0) << c.name << ": " << played.output;
        const E2e::RunResult next = NextRun(dir);
        ASSERT_EQ(next.exitCode, 0) << c.name << ": " << next.output;
        const auto store = E2e::ReadStore(dir.Path() / "data");
        EXPECT_EQ(store->GetInt("Stage", -1), c.stage) << c.name;
        EXPECT_EQ(store->GetInt("SkipBooster", -1), c.skips) << c.name;
        EXPECT_EQ(store->GetInt("Coin", -1), 250) << c.name;
    }
}

TEST(NothingPaidForLostRun, AStreakGiftLeftOnScreenIsPaidAtTheNextStart) {
    E2e::TempDir dir;
    const E2e::RunResult played = Play(dir, ChapterScriptUpTo("# Three perfect levels") +
                                                "wait-for StreakGiftContinueButton 5\nwait 0.5\nquit\n");
    ASSERT_EQ(played.exitCode, 0) << played.output;
    ASSERT_EQ(E2e::ReadStore(dir.Path() / "data")->GetInt("CurrentStreak", -1), 3);
    const E2e::RunResult next = NextRun(dir);
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(E2e::ReadStore(dir.Path() / "data")->GetInt("Coin", -1), 255);
    // Paid once: a third run pays nothing more.
    ASSERT_EQ(NextRun(dir).exitCode, 0);
    EXPECT_EQ(E2e::ReadStore(dir.Path() / "data")->GetInt("Coin", -1), 255);
}

}  // namespace
