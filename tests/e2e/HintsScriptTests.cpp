// Boosters, hints and the guided first level, played by the real game from a
// data directory seeded with a few player-record entries.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "e2e/GameRun.h"
#include "e2e/UiDump.h"
#include "platform/store/SqlitePreferenceStore.h"

namespace {

// Seed writes entries straight into the store, and Play then runs the game on the same directory
// and loads a snapshot of the result. Seeding has to come first, because Play neither creates
// entries itself nor refreshes the snapshot later.
class HintsScript : public ::testing::Test {
protected:
    void Seed(std::initializer_list<std::pair<const char*, int>> entries) {
        // The handle is released on return, so the game that follows has the directory to itself.
        auto store = Platform::SqlitePreferenceStore::OpenInDirectory(_dir->Path());
        for (const auto& [key, value] : entries) store->SetInt(key, value);
    }
    void Play(const std::string& script) {
        const std::string path = std::string(NUMORA_SOURCE_DIR) + "/tests/e2e/" + script;
        auto r = E2e::Run("numora", {"--headless", "--data-dir", _dir->Path().string(), "--script", path},
                          _dir->Path());
        ASSERT_EQ(r.exitCode, 0) << r.output;
        _store = E2e::ReadStore(_dir->Path());
    }
    // The two fallbacks tell failures apart: -2 means that no run has been read yet, -1 that the
    // run saved no such key.
    int Int(const std::string& key) const { return _store ? _store->GetInt(key, -1) : -2; }
    std::string String(const std::string& key) const {
        return _store ? _store->GetString(key, "<absent>") : "<no store>";
    }

    nlohmann::json Dump(const std::string& file) const { return E2e::ReadUiDump(_dir->Path() / file); }
    static const nlohmann::json* Find(const nlohmann::json& node, const std::string& name) {
        return E2e::FindInDump(node, name);
    }
    bool Shows(const nlohmann::json& dump, const std::string& name) const {
        return Find(dump, name) != nullptr;
    }
    // The child is searched for below the row only, so a lock or button in another row doesn't
    // count.
    bool Holds(const nlohmann::json& dump, const std::string& row, const std::string& child) const {
        const auto* node = Find(dump, row);
        return node && Find(*node, child);
    }
    // The text of the named object, or of its named child.
    std::string TextOf(const nlohmann::json& dump, const std::string& name,
                       const std::string& child = {}) const {
        // The pointer leads into the caller's dump, which outlives the call, and the text is
        // returned as a copy.
        const auto* node = Find(dump, name);
        if (node && !child.empty()) node = Find(*node, child);
        return node ? node->value("text", "<no text>") : "<absent>";
    }
    // The numbers of the shown tiles, in slot order ("-" for a hidden one).
    std::string Board(const nlohmann::json& dump) const {
        std::string board;
        for (int slot = 0; slot < 6; ++slot) {
            const std::string tile = "Digit" + std::to_string(slot);
            // Every slot adds its text and a space, so a full board ends in a space too: "9 4 3 7
            // 2 5 ". A hidden tile adds "- ", which keeps the later slots in place.
            board += (Shows(dump, tile) ? TextOf(dump, tile, "Label") : "-") + " ";
        }
        return board;
    }

    // Held by pointer so that a test can swap in an empty directory between runs; the old one is
    // removed at that moment.
    std::unique_ptr<E2e::TempDir> _dir = std::make_unique<E2e::TempDir>();
    std::shared_ptr<Platform::MemoryPreferenceStore> _store;
};

TEST_F(HintsScript, ANewPlayerIsGuidedThroughTheFirstLevelAndEarnsFourStars) {
    ASSERT_NO_FATAL_FAILURE(Play("guide-first-level.txt"));
    const auto start = Dump("guide-start.json");
    EXPECT_TRUE(Shows(start, "TutorialHand"));
    EXPECT_FALSE(Shows(start, "SkipButton"));
    EXPECT_FALSE(Shows(start, "HintButton"));
    EXPECT_EQ(Board(Dump("guide-elsewhere.json")), "6 2 9 4 3 5 ") << "taps off the hand change nothing";
    // A single count shows that only the first level has a result so far, with all four stars.
    EXPECT_EQ(String("ChapterStars_1"), R"({"Counts":[4]})");
    const auto next = Dump("guide-next.json");
    EXPECT_EQ(TextOf(next, "LevelText"), "Level 2");
    EXPECT_FALSE(Shows(next, "TutorialHand"));
    EXPECT_TRUE(Shows(next, "SkipButton"));
    EXPECT_TRUE(Shows(next, "HintButton"));
}

TEST_F(HintsScript, APlayerPastTheFirstLevelNeverSeesTheHand) {
    // Stage is the level within the chapter, so this record starts at chapter 1, level 2.
    Seed({{"Stage", 2}});
    ASSERT_NO_FATAL_FAILURE(Play("guide-past-first-level.txt"));
    const auto past = Dump("guide-past.json");
    EXPECT_FALSE(Shows(past, "TutorialHand"));
    EXPECT_TRUE(Shows(past, "SkipButton"));
    EXPECT_EQ(TextOf(past, "SkipCountText"), "3");
}

TEST_F(HintsScript, SkipPlaysTheSolutionVisiblyAndCompletesWithFourStars) {
    Seed({{"Stage", 2}});
    ASSERT_NO_FATAL_FAILURE(Play("skip-solves.txt"));
    // Two dumps from different moments of the same run. The first must already differ from the
    // untouched board, and the second from the first, which a jump straight to the solved state
    // would not give.
    const std::string early = Board(Dump("skip-early.json"));
    const std::string later = Board(Dump("skip-later.json"));
    EXPECT_NE(early, "9 4 3 7 2 5 ") << "under way after a second";
    EXPECT_NE(early, later) << "the board changes as the steps are played";
    EXPECT_TRUE(Shows(Dump("skip-done.json"), "LevelCompletePopup"));
    // One of the three skips that a fresh record holds has been used.
    EXPECT_EQ(Int("SkipBooster"), 2);
    // Level 1 was passed over by the seed and never played, so its place is filled with 0 to keep
    // level 2 at the second position.
    EXPECT_EQ(String("ChapterStars_1"), R"({"Counts":[0,4]})");

    // The completion's analytics event carries the booster used.
    std::ifstream events(_dir->Path() / "analytics" / "app.jsonl");
    int completions = 0;
    // The log holds one JSON object per line; events with other names are passed over.
    for (std::string line; std::getline(events, line);) {
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.value("name", "") != "LevelCompleted_Classic") continue;
        ++completions;
        EXPECT_EQ(event["params"].value("Skip", 0), 1) << line;
    }
    // Without this count, a log with no completion would skip the check inside the loop and still
    // pass.
    EXPECT_EQ(completions, 1);
}

TEST_F(HintsScript, SkipWithoutSkipsCostsCoinsOnceOrSaysTheyDoNotReach) {
    struct Case {
        int coins;
        bool popup;
        bool solved;
        int coinsAfter;
    };
    // A skip costs 150 coins here: 100 do not reach, so the popup shows and nothing is spent,
    // while 200 pay for one and leave 50.
    for (const Case& c : {Case{100, true, false, 100}, Case{200, false, true, 50}}) {
        SCOPED_TRACE(c.coins);
        // Each case needs its own directory, or the second would start from the record and dumps
        // of the first.
        _dir = std::make_unique<E2e::TempDir>();
        Seed({{"Stage", 2}, {"SkipBooster", 0}, {"Coin", c.coins}});
        ASSERT_NO_FATAL_FAILURE(Play("skip-coins.txt"));
        EXPECT_EQ(Shows(Dump("skip-coins-popup.json"), "NotEnoughCoinsPopup"), c.popup);
        const auto end = Dump("skip-coins-end.json");
        EXPECT_FALSE(Shows(end, "NotEnoughCoinsPopup"));
        EXPECT_EQ(Shows(end, "LevelCompletePopup"), c.solved);
        EXPECT_EQ(Int("Coin"), c.coinsAfter);
        // The bought skip is used at once, so the count stays at 0 in both cases.
        EXPECT_EQ(Int("SkipBooster"), 0);
    }
}

TEST_F(HintsScript, SkipWithTheLastMoveOfAMovesLevelLeftSolvesIt) {
    Seed({{"Mode", 1}});
    ASSERT_NO_FATAL_FAILURE(Play("skip-moves-last-move.txt"));
    const auto end = Dump("skip-moves-end.json");
    EXPECT_TRUE(Shows(end, "LevelCompletePopup"));
    // The solution needs more steps than the one move left, yet playing it must not count as
    // running out of moves.
    EXPECT_FALSE(Shows(end, "FailPopup"));
    EXPECT_EQ(Int("SkipBooster"), 2);
}

TEST_F(HintsScript, HintsRevealHalfTheStepsSellOneMoreAndSurviveARestart) {
    Seed({{"Stage", 2}});
    ASSERT_NO_FATAL_FAILURE(Play("hint-reveal.txt"));
    const auto open = Dump("hint-open.json");
    // The level starts as 9 4 3 7 2 5. Six tiles take five merges, and half of five rounded down
    // leaves two steps open at first.
    EXPECT_EQ(TextOf(open, "HintStep1"), "9 + 4");
    EXPECT_EQ(TextOf(open, "HintStep2"), "3 + 7");
    // Only the next closed step offers the button; the ones after it show a plain lock.
    EXPECT_TRUE(Holds(open, "HintStep3", "UnlockNextHintButton"));
    EXPECT_TRUE(Holds(open, "HintStep4", "Lock"));
    EXPECT_TRUE(Holds(open, "HintStep5", "Lock"));
    // The 10 is the result of step 2, not a tile of the starting board.
    EXPECT_EQ(TextOf(Dump("hint-bought.json"), "HintStep3"), "10 - 5");
    const auto reopen = Dump("hint-reopen.json");
    // Reopening the panel must show the bought step again, at no further cost.
    for (const char* step : {"HintStep1", "HintStep2", "HintStep3"})
        EXPECT_EQ(TextOf(reopen, step), TextOf(Dump("hint-bought.json"), step)) << step;
    EXPECT_EQ(Int("HintBooster"), 1) << "one to open, one for step 3, none to reopen";
    // The saved state names its level, x for the chapter and y for the level in it, together with
    // the number of open steps.
    EXPECT_EQ(String("HintStateClassic"), R"({"Level":{"x":1,"y":2},"UnlockedSteps":3})");

    // A new process on the same directory, so the three open steps can come only from the saved
    // state.
    ASSERT_NO_FATAL_FAILURE(Play("hint-after-restart.txt"));
    const auto restart = Dump("hint-restart.json");
    EXPECT_EQ(TextOf(restart, "HintStep1"), "9 + 4");
    EXPECT_EQ(TextOf(restart, "HintStep2"), "3 + 7");
    EXPECT_EQ(TextOf(restart, "HintStep3"), "10 - 5");
    // The offer has moved on to step 4, since step 3 was already bought.
    EXPECT_TRUE(Holds(restart, "HintStep4", "UnlockNextHintButton"));
    EXPECT_EQ(Int("HintBooster"), 1);
}

}  // namespace
