// The real game killed at each store commit of scripted play, in every mode:
// after every kill the store holds a state a player could have reached. The
// scripts play straight through (no replays), so the record of a reachable
// state has exact shapes: each mode's levels before its frontier, and only
// those, carry stars; the star total is their sum; the streak is the run of
// perfect levels at the end; coins are the start plus what was paid out.

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameRun.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

struct ModeKeys {
    const char* level;
    const char* chapter;
    const char* streak;
    const char* total;
    const char* postfix;
};
const ModeKeys kModes[] = {
    {"Stage", "Level", "CurrentStreak", "TotalStarCount", ""},
    {"LevelMoves", "ChapterMoves", "CurrentStreakMove", "TotalStarCountMoves", "_Moves"},
    {"LevelCountdown", "ChapterCountdown", "CurrentStreakCountdown", "TotalStarCountCountdown",
     "_Countdown"}};

// The stars of one mode's levels in play order, from its chapter records.
std::vector<int> PlayedLevels(const Platform::MemoryPreferenceStore& store, const ModeKeys& mode,
                              int chapters, std::string& problem) {
    std::vector<int> stars;
    for (int chapter = 1; chapter <= chapters + 1; ++chapter) {
        const std::string key = "ChapterStars_" + std::to_string(chapter) + mode.postfix;
        if (!store.HasKey(key)) break;
        const auto json = nlohmann::json::parse(store.GetString(key), nullptr, false);
        if (!json.is_object() || !json["Counts"].is_array()) {
            problem = key + " is not a chapter record";
            return stars;
        }
        for (const auto& count : json["Counts"]) stars.push_back(count.get<int>());
    }
    return stars;
}

// Empty when the store's record is one a player could have reached; else what is wrong.
std::string Unreachable(const Platform::MemoryPreferenceStore& store, int startCoins, int failCoin,
                        int gift) {
    int fails = 0;
    int perfectRuns = 0;
    for (const ModeKeys& mode : kModes) {
        const int chapter = store.GetInt(mode.chapter, 1);
        const int level = store.GetInt(mode.level, 1);
        std::string problem;
        const std::vector<int> stars = PlayedLevels(store, mode, chapter, problem);
        if (!problem.empty()) return problem;
        const int passed = (chapter - 1) * 6 + (level - 1);
        if (static_cast<int>(stars.size()) != passed)
            return std::string(mode.chapter) + " " + std::to_string(chapter) + "-" + std::to_string(level) +
                   " with " + std::to_string(stars.size()) + " levels recorded";
        int sum = 0;
        for (int s : stars) sum += s;
        if (store.GetInt(mode.total, 0) != sum)
            return std::string(mode.total) + " " + std::to_string(store.GetInt(mode.total, 0)) +
                   " while the records add up to " + std::to_string(sum);
        int streak = 0;
        for (auto it = stars.rbegin(); it != stars.rend() && *it == 4; ++it) ++streak;
        if (store.GetInt(mode.streak, 0) != streak)
            return std::string(mode.streak) + " " + std::to_string(store.GetInt(mode.streak, 0)) + " after " +
                   std::to_string(streak) + " perfect levels";
        for (int s : stars) fails += s == 0 ? 1 : 0;
        perfectRuns += streak >= 3 ? 1 : 0;
    }
    // A fail pays its coin when its popup opens, before the level is passed;
    // a gift pays once its streak is stored.
    const int coins = store.GetInt("Coin", startCoins);
    for (int gifts = 0; gifts <= perfectRuns; ++gifts)
        for (int paidFails = fails; paidFails <= fails + 1; ++paidFails)
            if (coins == startCoins + gifts * gift + paidFails * failCoin) return {};
    return "Coin " + std::to_string(coins) + " after " + std::to_string(fails) + " failed levels";
}

struct Walk {
    const char* script;
    int mode;
};

// Shown as what it plays, not as the bytes of a pointer.
void PrintTo(const Walk& walk, std::ostream* os) {
    *os << walk.script << " in mode " << walk.mode;
}

class CrashWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(CrashWalk, EveryCommitLeavesAReachableRecord) {
    const Walk walk = GetParam();
    const fs::path script = fs::path(NUMORA_SOURCE_DIR) / "tests" / "e2e" / walk.script;
    const std::string game = std::string(NUMORA_BINARY_DIR) + "/numora";
    fs::path dir;
    std::optional<E2e::TempDir> scratch;
    const int killed = TestSupport::WalkKillPoints(
        [&](int point) {
            scratch.emplace();
            dir = scratch->Path();
            Platform::SqlitePreferenceStore::OpenInDirectory(dir)->SetInt("Mode", walk.mode);
            // The script's dumps land in the run's own directory.
            return TestSupport::RunProgram(
                {game, "--headless", "--data-dir", dir.string(), "--script", script.string()},
                {{Platform::SqlitePreferenceStore::KillAtWriteVariable, std::to_string(point)}},
                std::chrono::seconds(60), dir.string());
        },
        [&](int point, const TestSupport::ChildResult& result) {
            if (!result.KilledBy(SIGKILL)) {
                EXPECT_TRUE(result.Succeeded()) << result.Describe();
                return;
            }
            const auto store = E2e::ReadStore(dir);
            EXPECT_EQ(Unreachable(*store, 250, 1, 5), "") << walk.script << " killed at commit " << point;
        },
        400);
    EXPECT_GT(killed, 3) << "the script makes commits to walk";
    RecordProperty("KillPoints", killed);
}

// Each case is named by the script it plays: progress_classic_chapter.
std::string PlayedScript(const ::testing::TestParamInfo<Walk>& info) {
    std::string name = fs::path(info.param.script).stem().string();
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Scripts, CrashWalk,
                         ::testing::Values(Walk{"progress-classic-chapter.txt", 0},
                                           Walk{"progress-moves-fail.txt", 1},
                                           Walk{"progress-countdown-timeout.txt", 2}),
                         PlayedScript);

}  // namespace
