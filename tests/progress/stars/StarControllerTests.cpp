/*
 * Checks how star records per level, chapter and mode are stored, and how the running totals are
 * kept in step with them. A case seeds the preference store, starts a controller over it, and
 * compares the stored texts, the announced changes and the log. The store is shared by successive
 * runs within a case, so dropping the engine and starting again plays a later session on the same
 * data. Seeds must be written before the start, because migration, repair and healing of totals
 * happen while the controller initialises. Levels are given as a chapter and level pair, both
 * counting from 1.
 */
#include "progress/stars/StarController.h"

#include <gtest/gtest.h>

#include <vector>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "rewards/support/LevelScene.h"

using Game::Behaviours::ChapterStars;
using Game::Behaviours::GameMode;
using Game::Behaviours::StarController;
using Platform::PlayerPrefs;

namespace {

using Change = std::tuple<int, int, GameMode>;

// The store as an earlier run left it, then a star controller on its own
// (no level controller: it initialises as soon as it is active).
class StarControllerTest : public testing::Test {
protected:
    void Seed(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
    void Seed(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }
    // A later run: the record counts this one as the fifth.
    void LaterRun() { Seed("SessionCount", 4); }

    // Begins a run over the current store and returns its controller, which is used until _env is
    // reset. Reset _env before starting again: the assignment alone would construct the new engine
    // while the old one still exists.
    StarController* Start() {
        _env = std::make_unique<TestSupport::EngineWithRecord>(PlayerPrefs::Store());
        Platform::GameObject* go = Platform::GameObject::Create("Stars");
        // The object stays inactive until the handler is subscribed. Otherwise the totals
        // announced during initialisation would be missed, and the first-run test compares exactly
        // those.
        go->SetActive(false);
        StarController* stars = go->AddComponent<StarController>();
        stars->CountChanged.Subscribe(
            [this](int total, int delta, GameMode mode) { _changes.emplace_back(total, delta, mode); });
        go->SetActive(true);
        return stars;
    }
    // The fallback text tells a record that was never written from one that holds an empty list.
    static std::string Chapter(const std::string& key) { return PlayerPrefs::GetString(key, "<none>"); }

    // The store outlives each run's engine.
    Platform::ScopedPlayerPrefs _store{std::make_shared<Platform::MemoryPreferenceStore>()};
    // Declared after _store so that it is destroyed first: a controller writes changed totals back
    // as it goes and needs the store to be there still.
    std::unique_ptr<TestSupport::EngineWithRecord> _env;
    // Every announcement as total, change and mode, in order, including those made at start-up;
    // tests clear it before the step they watch.
    std::vector<Change> _changes;
    Platform::LogCapture _log;
};

// A first run has nothing to migrate or repair, yet both flags are set so that later sessions do
// not take its records for old ones. Each mode is announced once, with total 0 and change 0.
TEST_F(StarControllerTest, FirstRunMarksTheRepairsDoneAndAnnouncesZeroTotals) {
    StarController* stars = Start();
    EXPECT_EQ(PlayerPrefs::GetInt(StarController::kFixedKey, 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(StarController::kMigrationKey, 0), 1);
    EXPECT_EQ(_changes,
              (std::vector<Change>{
                  {0, 0, GameMode::Classic}, {0, 0, GameMode::Moves}, {0, 0, GameMode::Countdown}}));
    EXPECT_EQ(stars->GetStarCount(GameMode::Classic), 0);
}

// Stars for 2-3 go to index 2 of the chapter's list, with zeros filled in for the two levels
// before it. An equal count is refused just like a lower one. Raising 2 to 4 replaces the entry,
// so the total becomes 4 and not 6.
TEST_F(StarControllerTest, RecordingKeepsOnlyImprovements) {
    StarController* stars = Start();
    _changes.clear();
    const Platform::Vector2Int level{2, 3};

    EXPECT_TRUE(stars->TrySetLevelStars(level, 2, GameMode::Moves));
    EXPECT_EQ(Chapter("ChapterStars_2_Moves"), R"({"Counts":[0,0,2]})");
    EXPECT_EQ(PlayerPrefs::GetInt("TotalStarCountMoves", -1), 2);
    EXPECT_EQ(_changes, (std::vector<Change>{{2, 2, GameMode::Moves}}));
    EXPECT_TRUE(_log.Contains("Stars registered: 2"));

    for (const int fewer : {1, 2})
        EXPECT_FALSE(stars->TrySetLevelStars(level, fewer, GameMode::Moves)) << fewer;
    EXPECT_EQ(_changes.size(), 1u);

    EXPECT_TRUE(stars->TrySetLevelStars(level, 4, GameMode::Moves));
    EXPECT_TRUE(_log.Contains("Stars updated: 2"));
    EXPECT_EQ(Chapter("ChapterStars_2_Moves"), R"({"Counts":[0,0,4]})");
    EXPECT_EQ(stars->GetStarCount(GameMode::Moves), 4);
    EXPECT_EQ(stars->GetLevelStarCount(level, GameMode::Moves), 4);
    EXPECT_EQ(stars->GetLevelStarCount({2, 4}, GameMode::Moves), 0);
    // Other modes keep their own records.
    EXPECT_EQ(stars->GetLevelStarCount(level, GameMode::Classic), 0);
    // Asking for a Classic count has not created a Classic record.
    EXPECT_EQ(Chapter("ChapterStars_2"), "<none>");
}

// The list ends after level 1, so level 2 has no entry to improve on and its 0 is appended. The
// change is still announced, with the total of 3 unchanged and a difference of 0.
TEST_F(StarControllerTest, ANewLevelIsRecordedEvenWithoutStars) {
    StarController* stars = Start();
    ASSERT_TRUE(stars->TrySetLevelStars({1, 1}, 3, GameMode::Countdown));
    _changes.clear();
    EXPECT_TRUE(stars->TrySetLevelStars({1, 2}, 0, GameMode::Countdown));
    EXPECT_EQ(Chapter("ChapterStars_1_Countdown"), R"({"Counts":[3,0]})");
    EXPECT_EQ(_changes, (std::vector<Change>{{3, 0, GameMode::Countdown}}));
}

// Level 0 comes before the first level, so the call is refused before anything is stored or added
// to the total.
TEST_F(StarControllerTest, ALevelOutsideTheChapterIsRefused) {
    StarController* stars = Start();
    EXPECT_FALSE(stars->TrySetLevelStars({1, 0}, 4, GameMode::Classic));
    EXPECT_EQ(Chapter("ChapterStars_1"), "<none>");
    EXPECT_EQ(stars->GetStarCount(GameMode::Classic), 0);
}

TEST_F(StarControllerTest, KeysCarryTheModeWord) {
    EXPECT_EQ(StarController::GetKey(GameMode::Classic), "TotalStarCount");
    EXPECT_EQ(StarController::GetKey(GameMode::Moves), "TotalStarCountMoves");
    EXPECT_EQ(StarController::GetKey(GameMode::Countdown), "TotalStarCountCountdown");
    EXPECT_EQ(StarController::ChapterKey(3, GameMode::Moves), "ChapterStars_3_Moves");
    EXPECT_EQ(StarController::ChapterKey(3, GameMode::Countdown), "ChapterStars_3_Countdown");
    EXPECT_EQ(StarController::ChapterKey(3, GameMode::Classic), "ChapterStars_3");
    const auto bad = static_cast<GameMode>(7);
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two would have different types and could not share one initializer list.
    for (auto call : {+[](GameMode m) { (void)StarController::GetKey(m); },
                      +[](GameMode m) { (void)StarController::GetModePostfix("ChapterStars_1", m); }}) {
        try {
            call(bad);
            // Reached only when the call returns normally, so a missing exception fails the test
            // instead of passing unnoticed.
            ADD_FAILURE() << "no error for a mode outside GameMode";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Mode not found");
        }
    }
}

// Each level before the frontier 3-2 is credited with four stars: 6 in chapter 1, 6 in chapter 2
// and 1 in chapter 3 make 13 levels, and 13 times 4 is 52. The repair then sums the migrated
// records and must reach the same figure.
TEST_F(StarControllerTest, MigrationCreditsThePassedLevelsAndTheRepairAgrees) {
    LaterRun();
    Seed("Level", 3);  // Classic chapter
    Seed("Stage", 2);  // Classic level within it
    StarController* stars = Start();
    const std::string full = R"({"Counts":[4,4,4,4,4,4]})";
    EXPECT_EQ(Chapter("ChapterStars_1"), full);
    EXPECT_EQ(Chapter("ChapterStars_2"), full);
    // Level 2 is the one to play next: only level 1 was passed.
    EXPECT_EQ(Chapter("ChapterStars_3"), R"({"Counts":[4]})");
    EXPECT_EQ(PlayerPrefs::GetInt("TotalStarCount", -1), 52);
    EXPECT_EQ(stars->GetStarCount(GameMode::Classic), 52);
    EXPECT_EQ(PlayerPrefs::GetInt(StarController::kMigrationKey, 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(StarController::kFixedKey, 0), 1);
    EXPECT_TRUE(_log.Contains("<color=green>Star System Migration Completed</color>"));
    EXPECT_TRUE(_log.Contains("<color=green>Classic stars fixed: 52</color>"));
}

// Moves stands at 2-2, so chapter 1 gives 4+3+2+1+0+4 = 14 and level 2-1 gives 2, together 16. The
// stored 99 is replaced by that sum. Classic adds its two single stars to 2.
TEST_F(StarControllerTest, RepairSumsEveryModesChaptersUpToItsFrontier) {
    LaterRun();
    // Marks the migration as done already; otherwise the passed Classic levels would be credited
    // with four stars and the seeded ones would be lost.
    Seed(StarController::kMigrationKey, 1);
    Seed("ChapterMoves", 2);
    Seed("LevelMoves", 2);
    Seed("ChapterStars_1_Moves", R"({"Counts":[4,3,2,1,0,4]})");
    Seed("ChapterStars_2_Moves", R"({"Counts":[2]})");
    Seed("ChapterStars_3_Moves", R"({"Counts":[4]})");  // beyond the frontier
    Seed("TotalStarCountMoves", 99);
    Seed("Stage", 3);
    Seed("ChapterStars_1", R"({"Counts":[1,1]})");
    StarController* stars = Start();
    EXPECT_EQ(stars->GetStarCount(GameMode::Moves), 16);
    EXPECT_EQ(stars->GetStarCount(GameMode::Classic), 2);
    EXPECT_EQ(stars->GetStarCount(GameMode::Countdown), 0);
    EXPECT_EQ(Chapter("ChapterStars_1"), R"({"Counts":[1,1]})");  // no migration
}

// Three starts on one store: the first makes the flagged repair and stores 4+2 = 6, the second
// finds 7 and heals it without that repair, and the third finds agreement and logs nothing about
// it.
TEST_F(StarControllerTest, TheOneTimeRepairRunsOnceWhileADisagreeingTotalHealsAtEveryStart) {
    LaterRun();
    Seed(StarController::kMigrationKey, 1);
    Seed("Stage", 3);
    Seed("ChapterStars_1", R"({"Counts":[4,2]})");
    EXPECT_EQ(Start()->GetStarCount(GameMode::Classic), 6);
    EXPECT_TRUE(_log.Contains("Classic stars fixed: 6"));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalStarCount", -1), 6) << "the fixed total is stored";
    EXPECT_EQ(PlayerPrefs::GetInt(StarController::kFixedKey, 0), 1);
    // The run must end before the total is altered, since a controller that changed a total writes
    // it back on leaving and could overwrite the 7.
    _env.reset();
    PlayerPrefs::SetInt("TotalStarCount", 7);
    _changes.clear();
    // A new capture is needed because _log still holds the first start's repair line.
    Platform::LogCapture next;
    StarController* stars = Start();
    EXPECT_FALSE(next.Contains("stars fixed")) << "the one-time repair is not made again";
    EXPECT_EQ(stars->GetStarCount(GameMode::Classic), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalStarCount", -1), 6);
    EXPECT_TRUE(next.Contains("Classic star total was 7 while its chapter records hold 6; repaired"));

    _env.reset();
    Platform::LogCapture agreeing;
    Start();
    EXPECT_FALSE(agreeing.Contains("repaired")) << "a total that agrees is left alone, silently";
}

// Stars count up to, but not including, the frontier level. At 2-3 with two full chapters, chapter
// 1 gives 24 and levels 2-1 and 2-2 give 8, so the total is 32 and the other four levels' 16 are
// reported as left out. Both flags are set beforehand, so neither migration nor the one-time
// repair touches the records.
TEST_F(StarControllerTest, RecordsPastTheFrontierAreLeftOutOfTheTotalWithOneLine) {
    LaterRun();
    Seed(StarController::kMigrationKey, 1);
    Seed(StarController::kFixedKey, 1);
    struct Case {
        const char* name;
        int chapter, level;  // the Classic frontier
        std::vector<std::pair<const char*, const char*>> records;
        int total;
        const char* line;  // nullptr: nothing is left out
    };
    const char* full = R"({"Counts":[4,4,4,4,4,4]})";
    const std::vector<Case> cases = {
        {"a whole chapter at its first level",
         2,
         1,
         {{"ChapterStars_1", full}, {"ChapterStars_2", full}},
         24,
         "Classic stars recorded past the frontier 2-1 (24) are left out of its total"},
        {"the frontier level and after",
         2,
         3,
         {{"ChapterStars_1", full}, {"ChapterStars_2", full}},
         32,
         "Classic stars recorded past the frontier 2-3 (16) are left out of its total"},
        {"a later chapter",
         2,
         1,
         {{"ChapterStars_1", full}, {"ChapterStars_3", full}},
         24,
         "Classic stars recorded past the frontier 2-1 (24) are left out of its total"},
        {"nothing past it",
         2,
         3,
         {{"ChapterStars_1", full}, {"ChapterStars_2", R"({"Counts":[4,1]})"}},
         29,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [key, text] : c.records) Seed(key, text);
        Seed("Level", c.chapter);
        Seed("Stage", c.level);
        // The stored total is already the expected one, so a healing line in the log would mean
        // that the records were summed wrongly.
        Seed("TotalStarCount", c.total);
        Platform::LogCapture log;
        StarController* stars = Start();
        EXPECT_EQ(stars->GetStarCount(GameMode::Classic), c.total);
        EXPECT_EQ(PlayerPrefs::GetInt("TotalStarCount", -1), c.total);
        // The general phrase is counted first, so a second line for another mode or chapter would
        // show up; the exact text is checked after it.
        EXPECT_EQ(log.Count("past the frontier"), c.line ? 1u : 0u);
        if (c.line) {
            EXPECT_EQ(log.Count(c.line), 1u);
        }
        EXPECT_FALSE(log.Contains("repaired")) << "the stored total was right";
        _env.reset();
        // The store outlives the case, so its records have to go. A full chapter 2 left over from
        // the second case would raise the amount left out in the third from 24 to 48.
        for (const auto& [key, text] : c.records) PlayerPrefs::DeleteKey(key);
    }
}

// Counts are held to 0 to 4 and the list to six levels: -3 becomes 0, 9 becomes 4, and the last
// two of the eight entries are dropped.
TEST_F(StarControllerTest, RecordsPlayCannotLeaveAreReadBoundedWithOneLine) {
    Seed("ChapterStars_2", R"({"Counts":[4,-3,9,1,1,1,4,4]})");
    StarController* stars = Start();
    EXPECT_EQ(stars->GetChapterStarCounts(2, GameMode::Classic).Counts, (std::vector<int>{4, 0, 4, 1, 1, 1}));
    // A repeated read must not log again, which the count of 1 below covers.
    stars->GetChapterStarCounts(2, GameMode::Classic);
    EXPECT_EQ(_log.Count("Chapter stars under ChapterStars_2 were"), 1);
}

// The work has to grow with the records that exist, not with the chapter number. The Moves key
// begins like a Classic one, so its 4 stars must not slip into the Classic total of 4+4 = 8.
TEST_F(StarControllerTest, StartUpWorkFollowsTheRecordsNotTheFrontier) {
    LaterRun();
    Seed(StarController::kMigrationKey, 1);
    Seed("Level", 2000000000);  // far beyond any record
    Seed("ChapterStars_1", R"({"Counts":[4,4]})");
    Seed("ChapterStars_12_Moves", R"({"Counts":[4]})");  // another mode's record
    // A walk over every chapter up to the frontier would not end in any time.
    StarController* stars = Start();
    EXPECT_EQ(stars->GetStarCount(GameMode::Classic), 8);
}

// Unreadable text is logged with its key and content and treated as a chapter without levels. The
// next result for that chapter then replaces it with a proper record.
TEST_F(StarControllerTest, ADamagedChapterReadsAsEmpty) {
    Seed("ChapterStars_4", "{not json");
    StarController* stars = Start();
    EXPECT_TRUE(stars->GetChapterStarCounts(4, GameMode::Classic).Counts.empty());
    EXPECT_TRUE(_log.Contains("Chapter stars under ChapterStars_4 are not readable: {not json"));
    EXPECT_TRUE(stars->TrySetLevelStars({4, 1}, 3, GameMode::Classic));
    EXPECT_EQ(Chapter("ChapterStars_4"), R"({"Counts":[3]})");
}

// The controller holds its own total during the run. The 0 written to the store behind its back is
// replaced by 4 when the engine is dropped.
TEST_F(StarControllerTest, TotalsAreWrittenBackWhenTheControllerGoes) {
    StarController* stars = Start();
    ASSERT_TRUE(stars->TrySetLevelStars({1, 1}, 4, GameMode::Classic));
    PlayerPrefs::SetInt("TotalStarCount", 0);
    _env.reset();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalStarCount", -1), 4);
}

// Only Classic changed in this run, so leaving must not write the controller's 0 for Moves over
// the 24 now stored.
TEST_F(StarControllerTest, TotalsTheRunDidNotChangeAreLeftToTheStore) {
    StarController* stars = Start();
    ASSERT_TRUE(stars->TrySetLevelStars({1, 1}, 4, GameMode::Classic));
    PlayerPrefs::SetInt("TotalStarCountMoves", 24);  // by another hand
    _env.reset();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalStarCountMoves", -1), 24);
}

// The newcomer goes within a frame, and neither the shared instance nor the first controller's
// total of 4 is disturbed.
TEST_F(StarControllerTest, ASecondControllerRemovesItself) {
    StarController* first = Start();
    first->TrySetLevelStars({1, 1}, 4, GameMode::Classic);
    Platform::GameObject* second = Platform::GameObject::Create("MoreStars");
    second->AddComponent<StarController>();
    _env->Frames(1);
    EXPECT_EQ(Platform::GameObject::Find("MoreStars"), nullptr);
    EXPECT_EQ(StarController::Instance(), first);
    EXPECT_EQ(first->GetStarCount(GameMode::Classic), 4);
}

// An object without counts is accepted as an empty chapter, whereas a wrong outer type, counts
// that are not a list, and text or fractional entries are refused whole.
TEST(ChapterStarsTest, TextsRoundTripAndDamagedOnesAreRefused) {
    EXPECT_EQ(ChapterStars{}.ToJson(), R"({"Counts":[]})");
    EXPECT_EQ(ChapterStars::FromJson(R"({"Counts":[0,4,2]})")->Counts, (std::vector<int>{0, 4, 2}));
    EXPECT_TRUE(ChapterStars::FromJson("{}")->Counts.empty());
    for (const char* bad : {"", "[1,2]", R"({"Counts":3})", R"({"Counts":[1,"2"]})", R"({"Counts":[1.5]})"})
        EXPECT_FALSE(ChapterStars::FromJson(bad)) << bad;
    // Lookup is by level number, so level 1 is the first entry. Numbers outside the list, such as
    // 0 and 4 here, give 0 rather than an error.
    const ChapterStars three{{4, 3, 2}};
    EXPECT_EQ(three.At(1), 4);
    EXPECT_EQ(three.At(3), 2);
    EXPECT_EQ(three.At(4), 0);
    EXPECT_EQ(three.At(0), 0);
}

}  // namespace
