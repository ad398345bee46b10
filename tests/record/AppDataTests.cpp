/*
 * Runs the player's record through whole app lives: first start, saving, quitting or dying, and
 * starting again on the same store. StartRun builds a fresh scene and touches AppData, EndRun
 * tears both down, and the preference store outlives them, so a second StartRun reads what the
 * first one wrote. Changes are held in memory and written in batches until an application event
 * saves everything and turns on immediate writes. The clock is the fixture's _now, which a test
 * sets before starting a run. AppData and its stats table are reached statically, so they are
 * reset around every test.
 */
#include "record/AppData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "framework/controllers/CoroutineController.h"
#include "framework/poolsystem/PoolController.h"
#include "platform/engine/EngineHarness.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "screens/GameController.h"

using namespace std::chrono;
using Essentials::Controllers::AppData;
using Essentials::Controllers::CoroutineController;
using Essentials::Utilities::BoolStat;
using Essentials::Utilities::DateStat;
using Essentials::Utilities::DateText;
using Essentials::Utilities::IntStat;
using Essentials::Utilities::StringStat;
using Game::Behaviours::GameMode;
using Game::Models::LevelHintState;

namespace {

// The stored text of an untouched hint state. It is compared as a string, so field order and
// spacing count as well as the values.
constexpr const char* kNewHintState = R"({"Level":{"x":0,"y":0},"UnlockedSteps":2})";

// Noon of the given day, which leaves room to add a few hours without crossing midnight UTC.
sys_seconds Utc(int y, unsigned m, unsigned d) {
    return sys_days{year{y} / month{m} / day{d}} + hours{12};
}

// Each run is what the app does: a fresh scene with the scheduler, the pools
// and the game controller, then the first touch of the record.
class AppDataTest : public testing::Test {
protected:
    void SetUp() override {
        AppData::ResetForTests();
        // The lambda reads _now at each call, so assigning _now moves the clock without installing
        // it again.
        AppData::SetUtcClock([this] { return _now; });
    }
    void TearDown() override {
        // Harmless when the test has already ended its run, since the harness pointer is then
        // null. The clock is cleared afterwards because its lambda holds a pointer to this
        // fixture.
        EndRun(false);
        AppData::SetUtcClock(nullptr);
    }

    AppData& StartRun() {
        // The new harness is built before the assignment releases an old one, so a run should be
        // ended with EndRun before the next is started.
        _harness = std::make_unique<Platform::EngineHarness>();
        Platform::GameObject* app = Platform::GameObject::Create("App");
        app->AddComponent<Essentials::PoolSystem::PoolController>();
        app->AddComponent<CoroutineController>();
        app->AddComponent<Game::Controllers::GameController>();
        // Instance() comes last because the record it creates starts its save routine on the
        // CoroutineController and listens to the GameController's events.
        return AppData::Instance();
    }
    // Ends the process: optionally the quit notification first.
    void EndRun(bool quit = true) {
        // The notification needs a living engine, so it precedes the reset. Passing false stands
        // for a killed process: whatever was not yet written is lost.
        if (_harness && quit) _harness->engine.NotifyQuit();
        _harness.reset();
        AppData::ResetForTests();
    }
    Platform::PreferenceStore& Store() { return _prefs.Store(); }

    sys_seconds _now = Utc(2024, 3, 10);
    // Declared before _harness, so the scene is destroyed first and the store is still there while
    // it goes. One store serves all the runs of a test.
    Platform::ScopedPlayerPrefs _prefs{std::make_shared<Platform::MemoryPreferenceStore>()};
    std::unique_ptr<Platform::EngineHarness> _harness;
};

TEST_F(AppDataTest, FirstRunStartsAtTheBeginning) {
    AppData& data = StartRun();
    EXPECT_EQ(data.SessionCount(), 1);
    EXPECT_EQ(data.Age(), 1);
    // 31 + 29 + 10 = 70.
    EXPECT_EQ(data.LastSessionDay(), 70);  // 10 March of a leap year
    EXPECT_EQ(data.Coin(), 250);
    EXPECT_EQ(data.HintBooster(), 3);
    EXPECT_EQ(data.SkipBooster(), 3);
    EXPECT_EQ(data.KeyBooster(), 3);
    EXPECT_EQ(data.Mode(), GameMode::Classic);
    for (GameMode mode : {GameMode::Classic, GameMode::Moves, GameMode::Countdown}) {
        EXPECT_EQ(data.GetLevel(mode), 1);
        EXPECT_EQ(data.GetChapter(mode), 1);
        EXPECT_EQ(data.GetCurrentStreak(mode), 0);
        EXPECT_EQ(data.GetLongestStreak(mode), 0);
        EXPECT_EQ(data.GetLevelHintState(mode), LevelHintState{});
    }
    // The claim days have no accessor in use here and are read from the table by key. The minimum
    // date stands for never claimed.
    for (const char* claim : {"DailyCoinClaimDay", "DailyGiftClaimDay"})
        EXPECT_EQ(AppData::Stats().Get<DateStat>(claim).Value(), DateText::MinValue());
    EXPECT_EQ(data.TotalPlayTime(), DateText::MinValue());
    EXPECT_FALSE(data.AssetsInitialized());
    EXPECT_FALSE(data.Purchaser());
}

TEST_F(AppDataTest, StartingValuesComeFromTheLastFetchedConfiguration) {
    // These keys only supply a default for a balance that has no stored value of its own.
    Store().SetInt("InitialCoinCount", 500);
    Store().SetInt("InitialKeyBoosterCount", 1);
    AppData& data = StartRun();
    EXPECT_EQ(data.Coin(), 500);
    EXPECT_EQ(data.KeyBooster(), 1);
    // Only while the key is absent.
    EndRun();
    // The quit in EndRun has written Coin as 500, and InitialCoinCount is still 500, so reading 20
    // shows that the balance's own key wins.
    Store().SetInt("Coin", 20);
    EXPECT_EQ(StartRun().Coin(), 20);
}

TEST_F(AppDataTest, AgeCountsRunsOnANewDayNumber) {
    struct Case {
        sys_seconds first, second;
        int age;
    };
    // Age grows when the day number differs from the stored one, whether higher or lower, so 365
    // to 1 counts. The year is not part of the comparison: 10 March 2022 and 10 March 2023 are
    // both day 69, and the age stays 1.
    for (Case c : {Case{Utc(2024, 3, 10), Utc(2024, 3, 10) + hours{5}, 1},  // same UTC day
                   Case{Utc(2024, 3, 10), Utc(2024, 3, 11), 2},
                   Case{Utc(2023, 12, 31), Utc(2024, 1, 1), 2},     // day 365 -> day 1
                   Case{Utc(2022, 3, 10), Utc(2023, 3, 10), 1}}) {  // a year later, same day number
        // Empties the store so that each case begins with a true first run; otherwise the session
        // count would carry over and exceed 2.
        Store().DeleteAll();
        _now = c.first;
        StartRun();
        EndRun();
        _now = c.second;
        AppData& data = StartRun();
        EXPECT_EQ(data.SessionCount(), 2);
        EXPECT_EQ(data.Age(), c.age) << DateText::Format(c.first) << " -> " << DateText::Format(c.second);
        EXPECT_EQ(data.LastSessionDay(), AppData::DayOfYear(c.second));
        EndRun();
    }
}

TEST_F(AppDataTest, DayOfYearCoversTheCalendar) {
    EXPECT_EQ(AppData::DayOfYear(Utc(2023, 1, 1)), 1);
    EXPECT_EQ(AppData::DayOfYear(Utc(2023, 12, 31)), 365);
    EXPECT_EQ(AppData::DayOfYear(Utc(2024, 12, 31)), 366);
    // The minimum date is 1 January of year 1, so it needs no special case.
    EXPECT_EQ(AppData::DayOfYear(DateText::MinValue()), 1);
}

TEST_F(AppDataTest, PerModeAccessorsUseTheirModesKeys) {
    struct Case {
        GameMode mode;
        const char *level, *chapter, *current, *longest, *hint;
    };
    AppData& data = StartRun();
    // Raised before each write, so every setter stores a number not used before (11 to 14 for
    // Classic, then 15 to 18 and 19 to 22). A setter that wrote to another entry's key would leave
    // a wrong number behind.
    int v = 10;
    for (Case c :
         {Case{GameMode::Classic, "Stage", "Level", "CurrentStreak", "LongestStreak", "HintStateClassic"},
          Case{GameMode::Moves, "LevelMoves", "ChapterMoves", "CurrentStreakMove", "LongestStreakMove",
               "HintStateMove"},
          Case{GameMode::Countdown, "LevelCountdown", "ChapterCountdown", "CurrentStreakCountdown",
               "LongestStreakCountdown", "HintStateCountdown"}}) {
        auto& stats = AppData::Stats();
        data.SetLevel(c.mode, ++v);
        EXPECT_EQ(stats.Get<IntStat>(c.level).Value(), v);
        EXPECT_EQ(data.GetLevel(c.mode), v);
        data.SetChapter(c.mode, ++v);
        EXPECT_EQ(stats.Get<IntStat>(c.chapter).Value(), v);
        EXPECT_EQ(data.GetChapter(c.mode), v);
        data.SetCurrentStreak(c.mode, ++v);
        EXPECT_EQ(stats.Get<IntStat>(c.current).Value(), v);
        EXPECT_EQ(data.GetCurrentStreak(c.mode), v);
        data.SetLongestStreak(c.mode, ++v);
        EXPECT_EQ(stats.Get<IntStat>(c.longest).Value(), v);
        EXPECT_EQ(data.GetLongestStreak(c.mode), v);
        LevelHintState state{{v, 3}, 4};
        data.SetLevelHintState(c.mode, state);
        // For Classic v is 14 by now, so the text is {"Level":{"x":14,"y":3},"UnlockedSteps":4}.
        EXPECT_EQ(stats.Get<StringStat>(c.hint).Value(),
                  R"({"Level":{"x":)" + std::to_string(v) + R"(,"y":3},"UnlockedSteps":4})");
        EXPECT_EQ(data.GetLevelHintState(c.mode), state);
    }
    // The Classic properties are the same entries.
    EXPECT_EQ(data.Level(), data.GetLevel(GameMode::Classic));
    EXPECT_EQ(data.Chapter(), data.GetChapter(GameMode::Classic));
    EXPECT_EQ(data.LongestStreak(), data.GetLongestStreak(GameMode::Classic));
}

TEST_F(AppDataTest, AModeOutsideTheEnum) {
    AppData& data = StartRun();
    // Streak accessors throw for an unknown mode, while the level, chapter and hint accessors do
    // not: their getters return -1 or a default state and their setters change nothing.
    const auto bad = static_cast<GameMode>(7);
    for (auto call : std::vector<std::function<void()>>{
             [&] { data.GetCurrentStreak(bad); }, [&] { data.SetCurrentStreak(bad, 1); },
             [&] { data.GetLongestStreak(bad); }, [&] { data.SetLongestStreak(bad, 1); }}) {
        try {
            call();
            // Reached only when the call returned normally. Another exception type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Mode does not exists");
        }
    }
    EXPECT_EQ(data.GetLevel(bad), -1);
    EXPECT_EQ(data.GetChapter(bad), -1);
    data.SetLevel(bad, 9);
    data.SetChapter(bad, 9);
    data.SetLevelHintState(bad, LevelHintState{{9, 9}, 9});
    EXPECT_EQ(data.GetLevelHintState(bad), LevelHintState{});
    // 9 serves as a marker that no starting value uses, so finding it in an integer entry would
    // mean that a setter had fallen through to some real mode.
    for (const auto& stat : AppData::Stats()) {
        if (auto* i = dynamic_cast<IntStat*>(stat.get())) {
            EXPECT_NE(i->Value(), 9) << stat->Key();
        }
    }
    // Looking up an unknown key throws and does not add an entry.
    EXPECT_THROW(AppData::Stats()["NoSuchKey"], std::out_of_range);
}

TEST_F(AppDataTest, StatsTableHoldsEveryKeyInOrderWithItsType) {
    enum Kind { Int, Bool, Date, String };
    // Order matters as well as content, since the loop below compares by position. Adding,
    // removing or moving a stat means changing this list too.
    const std::vector<std::pair<std::string, Kind>> expected = {{"SessionCount", Int},
                                                                {"LastSessionDay", Int},
                                                                {"Age", Int},
                                                                {"PlayedLevelsAfterAd", Int},
                                                                {"Stage", Int},
                                                                {"Level", Int},
                                                                {"LevelCountdown", Int},
                                                                {"ChapterCountdown", Int},
                                                                {"LevelMoves", Int},
                                                                {"ChapterMoves", Int},
                                                                {"Mode", Int},
                                                                {"Coin", Int},
                                                                {"HintBooster", Int},
                                                                {"SkipBooster", Int},
                                                                {"KeyBooster", Int},
                                                                {"DailyCoinClaimDay", Date},
                                                                {"DailyGiftClaimDay", Date},
                                                                {"AssetsInitialized", Bool},
                                                                {"Purchaser", Bool},
                                                                {"LongestStreak", Int},
                                                                {"LongestStreakCountdown", Int},
                                                                {"LongestStreakMove", Int},
                                                                {"CurrentStreak", Int},
                                                                {"CurrentStreakCountdown", Int},
                                                                {"CurrentStreakMove", Int},
                                                                {"TotalPlayTime", Date},
                                                                {"TotalMovesCount", Int},
                                                                {"HintStateClassic", String},
                                                                {"HintStateCountdown", String},
                                                                {"HintStateMove", String}};
    auto& stats = AppData::Stats();  // the table exists before any instance
    EXPECT_FALSE(AppData::HasInstance());
    // Fatal on a mismatch, because the loop indexes expected by position and would run past its
    // end if the table were longer.
    ASSERT_EQ(stats.Count(), expected.size());
    size_t i = 0;
    for (const auto& stat : stats) {
        const auto& [key, kind] = expected[i++];
        EXPECT_EQ(stat->Key(), key);
        switch (kind) {
            case Int:
                EXPECT_NE(dynamic_cast<IntStat*>(stat.get()), nullptr) << key;
                break;
            case Bool:
                EXPECT_NE(dynamic_cast<BoolStat*>(stat.get()), nullptr) << key;
                break;
            case Date:
                EXPECT_NE(dynamic_cast<DateStat*>(stat.get()), nullptr) << key;
                break;
            case String:
                EXPECT_NE(dynamic_cast<StringStat*>(stat.get()), nullptr) << key;
                // A DateStat also passes the cast to StringStat, so a plain string entry has to be
                // shown not to be a date.
                EXPECT_EQ(dynamic_cast<DateStat*>(stat.get()), nullptr) << key;
                break;
        }
    }
}

TEST_F(AppDataTest, BatchSaveWritesDirtyStatsEveryFifteenSeconds) {
    AppData& data = StartRun();
    // The key and type identify the routine, and it is by these that a second start is recognised
    // as a duplicate.
    EXPECT_EQ(CoroutineController::ActiveRoutines().at(0)->HashKey, "SaveRoutine");
    EXPECT_EQ(CoroutineController::ActiveRoutines().at(0)->Type, "Base");
    data.SetCoin(99);
    // Half a second short of the interval, so nothing may be in the store yet, not even the
    // session count assigned at start.
    _harness->Advance(14.5);
    EXPECT_FALSE(Store().HasKey("Coin"));
    EXPECT_FALSE(Store().HasKey("SessionCount"));
    // Now 15.5 seconds in, past the first save.
    _harness->Advance(1.0);
    EXPECT_EQ(Store().GetInt("Coin"), 99);
    EXPECT_EQ(Store().GetInt("SessionCount"), 1);
    EXPECT_FALSE(Store().HasKey("HintBooster"));  // never assigned, never dirty
    // Still in batch mode afterwards.
    data.SetCoin(7);
    // The new value stays in memory until the next interval, so the store still holds the earlier
    // one.
    EXPECT_EQ(Store().GetInt("Coin"), 99);
    _harness->Advance(15.0);
    EXPECT_EQ(Store().GetInt("Coin"), 7);
}

TEST_F(AppDataTest, BatchTimerRunsOnUnscaledTime) {
    AppData& data = StartRun();
    data.SetCoin(12);
    // Scaled time stands still at 0, so a timer that followed it would never reach fifteen seconds
    // and Coin would stay unsaved.
    Platform::Time::SetTimeScale(0.0f);
    _harness->Advance(15.5);
    Platform::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Store().GetInt("Coin"), 12);
}

TEST_F(AppDataTest, EveryApplicationEventSavesEverythingAndSwitchesToImmediateWrites) {
    struct Case {
        const char* name;
        std::function<void(Platform::Engine&)> notify;
    };
    // Gaining focus and resuming count too, not only the events that lead away from the app.
    for (const Case& c : {Case{"pause", [](Platform::Engine& e) { e.NotifyPause(true); }},
                          Case{"resume", [](Platform::Engine& e) { e.NotifyPause(false); }},
                          Case{"focus", [](Platform::Engine& e) { e.NotifyFocus(true); }},
                          Case{"blur", [](Platform::Engine& e) { e.NotifyFocus(false); }},
                          Case{"quit", [](Platform::Engine& e) { e.NotifyQuit(); }}}) {
        // Without this the keys written by the previous case would satisfy the HasKey checks.
        Store().DeleteAll();
        AppData& data = StartRun();
        data.SetCoin(42);
        c.notify(_harness->engine);
        // Entries that were never assigned are written as well, in contrast to the batch save,
        // which leaves them out.
        for (const std::string& key : AppData::Stats().Keys())
            EXPECT_TRUE(Store().HasKey(key)) << c.name << " " << key;
        EXPECT_EQ(Store().GetInt("Coin"), 42) << c.name;
        // No time is advanced between this and the check, so the value can only have come from an
        // immediate write, which also leaves the entry clean.
        data.SetCoin(43);
        EXPECT_EQ(Store().GetInt("Coin"), 43) << c.name;
        EXPECT_FALSE(AppData::Stats()["Coin"].IsDirty());
        // No quit notification, so that the event under test is the only one the run receives.
        EndRun(false);
    }
}

// Entries changed in the store after the run read them (by another hand)
// are never put back by a save; what the run itself changed is written.
TEST_F(AppDataTest, SavesWriteOnlyWhatTheRunChanged) {
    AppData& data = StartRun();
    data.SetHintBooster(5);
    // The run has already read its own values (Level 1, Coin 250, streak 0), so a save that wrote
    // them back would show up as one of these numbers.
    Store().SetInt("Level", 2);
    Store().SetInt("Coin", 255);
    Store().SetInt("CurrentStreak", 6);
    _harness->Advance(15.5);
    EXPECT_EQ(Store().GetInt("HintBooster"), 5);
    auto expectKept = [&](const char* after) {
        EXPECT_EQ(Store().GetInt("Level"), 2) << after;
        EXPECT_EQ(Store().GetInt("Coin"), 255) << after;
        EXPECT_EQ(Store().GetInt("CurrentStreak"), 6) << after;
        EXPECT_EQ(Store().GetInt("HintBooster"), 5) << after;
    };
    expectKept("the batch");
    // A full save adds keys the store lacks but leaves existing ones alone unless the run changed
    // them.
    _harness->engine.NotifyPause(true);
    expectKept("a full save");
    _harness->engine.NotifyQuit();
    expectKept("the full save at quit");
    // Immediate writes are on since the pause, so this reaches the store without a further save.
    data.SetKeyBooster(9);
    EXPECT_EQ(Store().GetInt("KeyBooster"), 9);
}

// Coins awarded but not landed when the process dies are paid by the next
// run, once; landed ones are not paid again.
TEST_F(AppDataTest, CoinsStillInFlightWhenTheRunDiesArePaidByTheNextRun) {
    AppData& data = StartRun();
    data.SetCoin(100);
    data.AwardCoins(7);
    // The returned number names this one award, so that landing it pays these 5 coins and leaves
    // the earlier 7 in flight.
    const int landed = data.AwardCoins(5);
    ASSERT_TRUE(data.LandCoins(landed));
    // 100 + 5 = 105, in the store before any batch interval has passed. Balance and remaining
    // coins have to be written together: with only one of them stored, a crash would pay the
    // landed coins twice or lose them.
    EXPECT_EQ(Store().GetInt("Coin"), 105) << "a landing is written with what is left in flight";
    EndRun(false);  // killed: no quit notification
    // 105 stored plus the 7 still in flight.
    EXPECT_EQ(StartRun().Coin(), 112);
    EndRun();
    // Unchanged at 112, because paying the 7 coins also cleared them from the record.
    EXPECT_EQ(StartRun().Coin(), 112);
}

TEST_F(AppDataTest, AnEndedRecordNoLongerListens) {
    StartRun();
    AppData::ResetForTests();
    // The events belong to the class and not to a record, so a subscription left behind would
    // still be called after its record was gone.
    EXPECT_EQ(Game::Controllers::GameController::ApplicationQuit.Count(), 0u);
    EXPECT_EQ(Game::Controllers::GameController::ApplicationPause.Count(), 0u);
    EXPECT_EQ(Game::Controllers::GameController::ApplicationFocus.Count(), 0u);
}

TEST_F(AppDataTest, ARunningSaveRoutineIsKept) {
    StartRun();
    // Only the record goes. The scene and its CoroutineController stay, with the save routine
    // still active.
    AppData::ResetForTests();  // a second record in the same scene
    Platform::LogCapture log;
    // The new record asks for the same routine, which is refused with a log message, so exactly
    // one keeps running and saves are not doubled.
    AppData::Instance();
    EXPECT_TRUE(log.Contains("Couldn't start coroutine already exists!"));
    EXPECT_EQ(CoroutineController::ActiveRoutines().size(), 1u);
}

// Two runs of the app against a store file, with a quit between them.
TEST_F(AppDataTest, TwoRunsOnAFreshDataDirectory) {
    // One fixed day (the fixture's clock): the real one may pass midnight between the runs.
    _now = Utc(2026, 12, 25);
    // Seed and fixture address make the name distinct, and remove_all clears leftovers, so that
    // the first run finds no store.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("numora-appdata-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                      "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const int dayBefore = AppData::DayOfYear(AppData::UtcNow());
    for (int run = 0; run < 2; ++run) {
        // Opened anew for each run and closed at the end of the pass, so the second run reads from
        // the file and not from memory. EndRun sits inside the same scope because the save at quit
        // needs this store.
        Platform::ScopedPlayerPrefs prefs(Platform::SqlitePreferenceStore::OpenInDirectory(dir));
        StartRun();
        _harness->Frames(3);
        EndRun(true);
    }
    const int dayAfter = AppData::DayOfYear(AppData::UtcNow());

    auto snapshot =
        Platform::SqlitePreferenceStore::ReadSnapshot(dir / Platform::SqlitePreferenceStore::FileName);
    const auto entries = snapshot->Entries();
    // A missing key or a value of another type gives -999, so the check fails with a readable
    // number where std::get would throw.
    auto intOf = [&](const std::string& key) {
        auto it = entries.find(key);
        return it != entries.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                                              : -999;
    };
    auto textOf = [&](const std::string& key) {
        auto it = entries.find(key);
        return it != entries.end() && std::holds_alternative<std::string>(it->second)
                   ? std::get<std::string>(it->second)
                   : std::string("<missing>");
    };
    for (const std::string& key : AppData::Stats().Keys()) {
        auto it = entries.find(key);
        // Fatal, because the iterator is dereferenced just below.
        ASSERT_NE(it, entries.end()) << key;
        // True for dates as well, which are stored as text. Numbers and flags are stored as int.
        const bool text = dynamic_cast<StringStat*>(&AppData::Stats()[key]) != nullptr;
        EXPECT_EQ(std::holds_alternative<std::string>(it->second), text) << key;
        EXPECT_EQ(std::holds_alternative<int>(it->second), !text) << key;
    }
    EXPECT_EQ(intOf("SessionCount"), 2);
    // The fixed clock makes both days equal, so the age stays 1 although two sessions were
    // counted.
    EXPECT_EQ(intOf("Age"), dayBefore == dayAfter ? 1 : 2);
    EXPECT_TRUE(intOf("LastSessionDay") == dayBefore || intOf("LastSessionDay") == dayAfter);
    // 25 December in a common year: 334 days up to the end of November, plus 25.
    EXPECT_EQ(intOf("LastSessionDay"), 359);
    EXPECT_EQ(intOf("Level"), 1);
    EXPECT_EQ(intOf("Stage"), 1);
    EXPECT_EQ(intOf("Coin"), 250);
    EXPECT_EQ(intOf("HintBooster"), 3);
    EXPECT_EQ(intOf("SkipBooster"), 3);
    EXPECT_EQ(intOf("KeyBooster"), 3);
    // The mode is stored as the number of its enum value, and a new record starts in Classic.
    EXPECT_EQ(intOf("Mode"), 0);
    EXPECT_EQ(textOf("HintStateClassic"), kNewHintState);
    EXPECT_EQ(textOf("DailyCoinClaimDay"), "01/01/0001 00:00:00");
    EXPECT_EQ(textOf("DailyGiftClaimDay"), "01/01/0001 00:00:00");
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST_F(AppDataTest, StoredCountersHoldAtTheirLimitsAndNegativeStreaksReadAsZero) {
    // One more session would overflow an int, so the counter has to stay at its top value instead
    // of wrapping to a negative one.
    Store().SetInt("SessionCount", 2147483647);
    Store().SetInt("Age", 2147483647);
    // The fixture's clock says day 70, so the age is due to grow and its limit is really put to
    // the test.
    Store().SetInt("LastSessionDay", 1);  // another day: the age would count on
    Store().SetInt("CurrentStreakMove", -5);
    Store().SetInt("LongestStreak", -2147483647 - 1);
    // Installed before the run starts, so messages logged while stored values are loaded are
    // caught too.
    Platform::LogCapture log;
    AppData& data = StartRun();
    EXPECT_EQ(data.SessionCount(), 2147483647);
    EXPECT_EQ(data.Age(), 2147483647);
    EXPECT_EQ(data.GetCurrentStreak(GameMode::Moves), 0);
    EXPECT_EQ(data.GetLongestStreak(GameMode::Classic), 0);
    // The log keeps the rejected number, which the accessor no longer shows.
    EXPECT_TRUE(log.Contains("Stored CurrentStreakMove was -5; read as 0"));
    EXPECT_TRUE(log.Contains("Stored LongestStreak was -2147483648; read as 0"));
}

}  // namespace
