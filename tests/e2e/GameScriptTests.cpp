/*
 * Plays whole scripts in the headless game and compares the screens they dumped and the record
 * they saved with expected progress. Play seeds the store, runs the game in the same directory and
 * then loads a snapshot into _store, so Int and String may be used only after it. The dump helpers
 * read JSON files by name, which lets one test compare several moments of a single run. The last
 * test also measures rectangles and the size of a screenshot.
 */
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
            // The inner block releases the store before the game opens the same directory.
            auto store = Platform::SqlitePreferenceStore::OpenInDirectory(_dir.Path());
            store->SetInt("Mode", mode);
            if (streakKey) store->SetInt(streakKey, streak);
        }
        const std::string path = std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + script;
        auto r = E2e::Run("numora", {"--headless", "--data-dir", _dir.Path().string(), "--script", path},
                          _dir.Path());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        // Taken after the game has exited, so the checks see what was really saved and not what
        // the process held in memory.
        _store = E2e::ReadStore(_dir.Path());
    }
    // An absent key reads as -1, so it can't be mistaken for a stored zero such as a broken
    // streak.
    int Int(const std::string& key) const { return _store->GetInt(key, -1); }
    std::string String(const std::string& key) const { return _store->GetString(key, "<absent>"); }

    nlohmann::json Dump(const std::string& file) const { return E2e::ReadUiDump(_dir.Path() / file); }
    static const nlohmann::json* Find(const nlohmann::json& node, const std::string& name) {
        return E2e::FindInDump(node, name);
    }
    std::string TextOf(const std::string& file, const std::string& name) const {
        const auto dump = Dump(file);
        const auto* node = Find(dump, name);
        // The text is returned as a copy because node points into dump, which ends with this
        // method.
        return node ? node->value("text", "<no text>") : "<absent>";
    }
    bool Shows(const std::string& file, const std::string& name) const {
        // A temporary dump is enough here, since the pointer is only compared with null and never
        // followed.
        return Find(Dump(file), name) != nullptr;
    }

    E2e::TempDir _dir;
    std::shared_ptr<Platform::MemoryPreferenceStore> _store;
};

TEST_F(GameScript, ANewPlayerPlaysClassicChapterOneByItsSolutions) {
    ASSERT_NO_FATAL_FAILURE(Play("progress-classic-chapter.txt", 0));
    // Finishing the sixth and last level moves the record on to chapter 2, level 1.
    EXPECT_EQ(Int("Level"), 2);
    EXPECT_EQ(Int("Stage"), 1);
    EXPECT_EQ(String("ChapterStars_1"), R"({"Counts":[4,4,4,4,4,4]})");
    // Six levels at four stars each give 24, and six wins in a row give the streak of 6 below.
    EXPECT_EQ(Int("TotalStarCount"), 24);
    EXPECT_EQ(Int("CurrentStreak"), 6);
    EXPECT_EQ(Int("LongestStreak"), 6);
    EXPECT_EQ(Int("Coin"), 255) << "250 to start and the streak gift";
    EXPECT_EQ(TextOf("progress-classic-end.json", "CoinText"), "255");
}

TEST_F(GameScript, AMovesPlayerRunsOutOfMovesAndGivesUp) {
    ASSERT_NO_FATAL_FAILURE(Play("progress-moves-fail.txt", 1));
    EXPECT_FALSE(Shows("progress-moves-before-fail.json", "FailPopup"));
    EXPECT_TRUE(Shows("progress-moves-fail.json", "FailPopup"));
    EXPECT_EQ(TextOf("progress-moves-level2.json", "LevelText"), "Level 2");
    // The starting 250 coins plus one for the failed level.
    EXPECT_EQ(Int("Coin"), 251) << "FailCoin";
    EXPECT_EQ(Int("LevelMoves"), 2);
    EXPECT_EQ(Int("ChapterMoves"), 1);
    // Giving up resets the streak of the moves mode, although the next level still opens.
    EXPECT_EQ(Int("CurrentStreakMove"), 0);
}

TEST_F(GameScript, ACountdownPlayerTimesOutAndRetriesWithAKey) {
    ASSERT_NO_FATAL_FAILURE(Play("progress-countdown-timeout.txt", 2));
    EXPECT_FALSE(Shows("progress-countdown-running.json", "FailPopup"));
    EXPECT_TRUE(Shows("progress-countdown-fail.json", "FailPopup"));
    EXPECT_FALSE(Shows("progress-countdown-retry.json", "FailPopup"));
    // The retry starts again from a full countdown, not from the expired one.
    EXPECT_EQ(TextOf("progress-countdown-retry.json", "CountdownText"), "30");
    EXPECT_EQ(Int("KeyBooster"), 2);
    EXPECT_EQ(Int("LevelCountdown"), 1);
}

TEST_F(GameScript, EscapeClosesTheSettingsAndTheStreakWarning) {
    // The seeded streak of 2 gives the player something to lose, which the warning is about.
    ASSERT_NO_FATAL_FAILURE(Play("escape-closes-panels.txt", 1, "CurrentStreakMove", 2));
    EXPECT_FALSE(Shows("escape-settings-closed.json", "SettingsPanel"));
    EXPECT_TRUE(Shows("escape-warning-open.json", "StreakBreakPopup"));
    EXPECT_FALSE(Shows("escape-warning-closed.json", "StreakBreakPopup"));
    EXPECT_EQ(TextOf("escape-warning-closed.json", "LevelText"), "Level 1") << "still playing";
}

TEST_F(GameScript, TheLayoutFollowsTheWindowAndKeepsTheLevelTheTileAndThePopup) {
    ASSERT_NO_FATAL_FAILURE(Play("window-resize.txt", 1));
    const auto canvas = [&](const std::string& file) {
        const auto dump = Dump(file);
        return std::pair(dump["canvas"].value("width", 0.0), dump["canvas"].value("height", 0.0));
    };
    EXPECT_EQ(canvas("window-resize-portrait.json"), std::pair(1080.0, 1920.0));
    // The window is 1280 by 720 and the canvas keeps a height of 1920, so its width is 1920 * 1280
    // / 720 = 3413.33. The fraction is why this check has a tolerance.
    EXPECT_NEAR(canvas("window-resize-wide.json").first, 3413.3, 0.1);
    EXPECT_EQ(canvas("window-resize-tall.json"), std::pair(1080.0, 2340.0));
    // An unchanged target in the later dumps shows that resizing did not load another level.
    const std::string target = TextOf("window-resize-portrait.json", "TargetText");
    for (const char* file :
         {"window-resize-wide.json", "window-resize-tall.json", "window-resize-merged.json"})
        EXPECT_EQ(TextOf(file, "TargetText"), target) << file;

    // Returns a copy, as the dump is local to the lambda. A missing object gets a position of -1
    // and no size, so the close button's lower bound below fails if the button is absent.
    const auto rect = [&](const std::string& file, const std::string& name) {
        const auto dump = Dump(file);
        const auto* node = Find(dump, name);
        return node ? (*node)["rect"]
                    : nlohmann::json{{"x", -1.0}, {"y", -1.0}, {"width", 0.0}, {"height", 0.0}};
    };
    const auto card = rect("window-resize-wide.json", "TargetCard");
    EXPECT_LT(card["x"].get<double>() + card["width"].get<double>(),
              rect("window-resize-wide.json", "Digit0")["x"].get<double>())
        << "target card beside the board";
    // The picture has the new window's size: the width and height words of the PNG header.
    std::ifstream png(_dir.Path() / "window-resize-wide.png", std::ios::binary);
    // Zero-filled, so a missing or short picture reads as size 0 and fails the comparison.
    // Unsigned bytes keep values above 127 from turning negative in the shifts.
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG numbers are big-endian. Eight signature bytes, a four-byte length and a four-byte chunk
    // type put the width at 16 and the height at 20; the bytes 0, 0, 5, 0 give 5 * 256 = 1280.
    const auto word = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(word(16), 1280);
    EXPECT_EQ(word(20), 720);
    EXPECT_TRUE(Shows("window-resize-tall.json", "SettingsPanel"));
    const auto close = rect("window-resize-tall.json", "SettingsCloseButton");
    EXPECT_GE(close["y"].get<double>(), 0.0);
    // The button must end within the tall canvas, which is 2340 units high.
    EXPECT_LE(close["y"].get<double>() + close["height"].get<double>(), 2340.0);

    // The tile chosen before the first resize took part in the move after the last.
    const auto number = [&](const std::string& file, const char* tile) {
        const auto dump = Dump(file);
        const auto* node = Find(dump, tile);
        const auto* label = node ? Find(*node, "Label") : nullptr;
        return label ? std::stoi(label->value("text", "0")) : -1;
    };
    // Both numbers come from the dump made before any resize. The merge leaves its result in slot
    // 0, so that tile must show their sum afterwards.
    const int sum =
        number("window-resize-portrait.json", "Digit2") + number("window-resize-portrait.json", "Digit0");
    EXPECT_EQ(number("window-resize-merged.json", "Digit0"), sum);
    EXPECT_FALSE(Shows("window-resize-merged.json", "SettingsPanel"));
}

}  // namespace
