#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "e2e/GameRun.h"
#include "e2e/UiDump.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// The real game, headless, playing one of the scripts beside this file from a
// data directory whose store holds only "Mode" (and a streak when given).
class GameScript : public ::testing::Test {
protected:
    void Play(const std::string& script, int mode, const char* streakKey = nullptr, int streak = 0) {
        {
            auto store = Platform::SqlitePreferenceStore::OpenInDirectory(_dir.Path());
            store->SetInt("Mode", mode);
            if (streakKey) store->SetInt(streakKey, streak);
        }
        const std::string path = std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + script;
        auto r = E2e::Run("numora", {"--headless", "--data-dir", _dir.Path().string(), "--script", path},
                          _dir.Path());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        _store = E2e::ReadStore(_dir.Path());
    }
    int Int(const std::string& key) const { return _store->GetInt(key, -1); }
    std::string String(const std::string& key) const { return _store->GetString(key, "<absent>"); }

    nlohmann::json Dump(const std::string& file) const { return E2e::ReadUiDump(_dir.Path() / file); }
    static const nlohmann::json* Find(const nlohmann::json& node, const std::string& name) {
        return E2e::FindInDump(node, name);
    }
    std::string TextOf(const std::string& file, const std::string& name) const {
        const auto dump = Dump(file);
        const auto* node = Find(dump, name);
        return node ? node->value("text", "<no text>") : "<absent>";
    }
    bool Shows(const std::string& file, const std::string& name) const {
        return Find(Dump(file), name) != nullptr;
    }

    E2e::TempDir _dir;
    std::shared_ptr<Platform::MemoryPreferenceStore> _store;
};

TEST_F(GameScript, ANewPlayerPlaysClassicChapterOneByItsSolutions) {
    Play("progress-classic-chapter.txt", 0);
    EXPECT_EQ(Int("Level"), 2);
    EXPECT_EQ(Int("Stage"), 1);
    EXPECT_EQ(String("ChapterStars_1"), R"({"Counts":[4,4,4,4,4,4]})");
    EXPECT_EQ(Int("TotalStarCount"), 24);
    EXPECT_EQ(Int("CurrentStreak"), 6);
    EXPECT_EQ(Int("LongestStreak"), 6);
    EXPECT_EQ(Int("Coin"), 255) << "250 to start and the streak gift";
    EXPECT_EQ(TextOf("progress-classic-end.json", "CoinText"), "255");
}

TEST_F(GameScript, AMovesPlayerRunsOutOfMovesAndGivesUp) {
    Play("progress-moves-fail.txt", 1);
    EXPECT_FALSE(Shows("progress-moves-before-fail.json", "FailPopup"));
    EXPECT_TRUE(Shows("progress-moves-fail.json", "FailPopup"));
    EXPECT_EQ(TextOf("progress-moves-level2.json", "LevelText"), "Level 2");
    EXPECT_EQ(Int("Coin"), 251) << "FailCoin";
    EXPECT_EQ(Int("LevelMoves"), 2);
    EXPECT_EQ(Int("ChapterMoves"), 1);
    EXPECT_EQ(Int("CurrentStreakMove"), 0);
}

TEST_F(GameScript, ACountdownPlayerTimesOutAndRetriesWithAKey) {
    Play("progress-countdown-timeout.txt", 2);
    EXPECT_FALSE(Shows("progress-countdown-running.json", "FailPopup"));
    EXPECT_TRUE(Shows("progress-countdown-fail.json", "FailPopup"));
    EXPECT_FALSE(Shows("progress-countdown-retry.json", "FailPopup"));
    EXPECT_EQ(TextOf("progress-countdown-retry.json", "CountdownText"), "30");
    EXPECT_EQ(Int("KeyBooster"), 2);
    EXPECT_EQ(Int("LevelCountdown"), 1);
}

TEST_F(GameScript, EscapeClosesTheSettingsAndTheStreakWarning) {
    Play("escape-closes-panels.txt", 1, "CurrentStreakMove", 2);
    EXPECT_FALSE(Shows("escape-settings-closed.json", "SettingsPanel"));
    EXPECT_TRUE(Shows("escape-warning-open.json", "StreakBreakPopup"));
    EXPECT_FALSE(Shows("escape-warning-closed.json", "StreakBreakPopup"));
    EXPECT_EQ(TextOf("escape-warning-closed.json", "LevelText"), "Level 1") << "still playing";
}

}  // namespace
