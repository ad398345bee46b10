// The progress scripts of tests/e2e played in-process on the assembled level
// screen and popups, as the game runs them headless: the stored outcome and
// the UI dumps they write are what their headers promise.

#include "app/assembly/ScriptFixture.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using AssemblyTest::FindNode;
using AssemblyTest::TextOf;

// Each test plays one script through Play and then compares the stored preferences and the dumps.
// The tag given to the base becomes part of the scratch directory's name.
class ProgressScriptTest : public AssemblyTest::ScriptFixture {
protected:
    ProgressScriptTest() : ScriptFixture("progress") {}
    // The default of -1 keeps a key that was never written apart from a stored 0.
    static int Int(const std::string& key) { return Platform::PlayerPrefs::GetInt(key, -1); }
};

TEST_F(ProgressScriptTest, ClassicChapterOneWithEveryPopup) {
    // Play runs this seed after building the rig and before loading the scene, so the scene
    // already starts in the chosen mode.
    Play("progress-classic-chapter.txt", [] { Platform::PlayerPrefs::SetInt("Mode", 0); });
    EXPECT_EQ(Int("Level"), 2);
    EXPECT_EQ(Int("Stage"), 1);
    EXPECT_EQ(Platform::PlayerPrefs::GetString("ChapterStars_1", ""), R"({"Counts":[4,4,4,4,4,4]})");
    // Six levels with 4 stars each make 24.
    EXPECT_EQ(Int("TotalStarCount"), 24);
    EXPECT_EQ(Int("CurrentStreak"), 6);
    EXPECT_EQ(Int("LongestStreak"), 6);
    EXPECT_EQ(Int("Coin"), 255);
    const auto end = Dump("progress-classic-end.json");
    EXPECT_EQ(TextOf(end, "CoinText"), "255");
    EXPECT_EQ(TextOf(end, "ChapterText"), "Chapter 2");
}

TEST_F(ProgressScriptTest, MovesRunsOutAndGivesUp) {
    Play("progress-moves-fail.txt", [] { Platform::PlayerPrefs::SetInt("Mode", 1); });
    // Dump itself reports a missing file, so a null result here cannot pass unnoticed when the
    // dump was never written.
    EXPECT_EQ(FindNode(Dump("progress-moves-before-fail.json"), "FailPopup"), nullptr);
    EXPECT_NE(FindNode(Dump("progress-moves-fail.json"), "FailPopup"), nullptr);
    EXPECT_EQ(TextOf(Dump("progress-moves-level2.json"), "LevelText"), "Level 2");
    EXPECT_EQ(Int("Coin"), 251);
    EXPECT_EQ(Int("LevelMoves"), 2);
    EXPECT_EQ(Int("ChapterMoves"), 1);
    // The streak is a stored 0, since an absent key would read as -1.
    EXPECT_EQ(Int("CurrentStreakMove"), 0);
    // Giving up records the level with 0 stars and still moves on to level 2.
    EXPECT_EQ(Platform::PlayerPrefs::GetString("ChapterStars_1_Moves", ""), R"({"Counts":[0]})");
}

TEST_F(ProgressScriptTest, CountdownTimesOutAndRetriesWithAKey) {
    Play("progress-countdown-timeout.txt", [] { Platform::PlayerPrefs::SetInt("Mode", 2); });
    const auto running = Dump("progress-countdown-running.json");
    EXPECT_EQ(FindNode(running, "FailPopup"), nullptr);
    EXPECT_EQ(TextOf(running, "CountdownText"), "1");
    EXPECT_NE(FindNode(Dump("progress-countdown-fail.json"), "FailPopup"), nullptr);
    const auto retry = Dump("progress-countdown-retry.json");
    EXPECT_EQ(FindNode(retry, "FailPopup"), nullptr);
    EXPECT_EQ(TextOf(retry, "CountdownText"), "30");
    // The retry costs one of the three initial keys, and the level stays at 1.
    EXPECT_EQ(Int("KeyBooster"), 2);
    EXPECT_EQ(Int("LevelCountdown"), 1);
    EXPECT_EQ(Int("Coin"), 251);
}

}  // namespace
