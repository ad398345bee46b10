// The crash campaign: its comparison of what a kill kept, its reads of a
// live and of a killed store, and a short campaign against the real game.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "numora-crash-campaign/CampaignOptions.h"
#include "numora-crash-campaign/RecordCheck.h"
#include "numora-crash-campaign/StoreRows.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/store/TempDirectory.h"
#include "support/ChildProcess.h"

namespace {

using Campaign::StoredRow;
using Campaign::StoreRows;

// A row is the store's own type name, SQLite's storage class and the value as text, so 250 is
// compared as a string.
const StoredRow kCoin{"int", "integer", "250"};
const StoredRow kHint{"string", "text", R"({"Level":{"x":0,"y":0},"UnlockedSteps":2})"};

// Each case compares the same two committed rows with what was found after a kill. A unit in
// flight excuses a changed value, since that unit may have landed, but it does not excuse a
// missing key. The kept count covers only rows that are unchanged: with Coin at 240 it is 1, with
// or without a unit in flight.
TEST(CrashCampaignCheck, FindsEveryCommittedRecordAKillLostOrBroke) {
    const StoreRows before{{"Coin", kCoin}, {"HintStateClassic", kHint}};
    const struct {
        const char* what;
        StoreRows after;
        bool inFlight;
        std::vector<std::string> lost;
        std::vector<std::string> misshapen;
        int kept;
    } cases[] = {
        {"all kept, one key new",
         {{"Coin", kCoin}, {"HintStateClassic", kHint}, {"Mode", {"int", "integer", "1"}}},
         false,
         {},
         {},
         2},
        {"a committed value changed",
         {{"Coin", {"int", "integer", "240"}}, {"HintStateClassic", kHint}},
         false,
         {"Coin: int \"250\", now int \"240\""},
         {},
         1},
        {"the unit in flight landed",
         {{"Coin", {"int", "integer", "240"}}, {"HintStateClassic", kHint}},
         true,
         {},
         {},
         1},
        {"a key gone", {{"Coin", kCoin}}, false, {"HintStateClassic: gone"}, {}, 1},
        {"a key gone with a unit in flight", {{"Coin", kCoin}}, true, {"HintStateClassic: gone"}, {}, 1},
        {"rows of kinds the store never writes",
         {{"Coin", kCoin},
          {"HintStateClassic", kHint},
          {"Volume", {"float", "text", "loud"}},
          {"Flag", {"bool", "integer", "1"}}},
         false,
         {},
         {"Flag: type \"bool\"", "Volume: float holding text"},
         2},
    };
    for (const auto& c : cases) {
        // CheckKill reads and updates this map, so each case gets an empty one. With nothing
        // remembered no key can count as retyped, which the last expectation relies on.
        std::map<std::string, std::string> known;
        const auto findings = Campaign::CheckKill(before, c.inFlight, c.after, known);
        EXPECT_EQ(findings.lost, c.lost) << c.what;
        EXPECT_EQ(findings.misshapen, c.misshapen) << c.what;
        EXPECT_EQ(findings.keysKept, c.kept) << c.what;
        EXPECT_TRUE(findings.retyped.empty()) << c.what;
    }
}

// The set of rows before the kill is empty in all three calls, so the findings can come only from
// the map. The first call records Coin and SoundOn as int, the second finds SoundOn missing and
// Coin stored as string, and the third must not report SoundOn again.
TEST(CrashCampaignCheck, RemembersKeysAndTheirTypesAcrossKills) {
    std::map<std::string, std::string> known;
    EXPECT_TRUE(Campaign::CheckKill({}, false, {{"Coin", kCoin}, {"SoundOn", kCoin}}, known).Clean());
    // A later run without the row it wrote earlier, and one that stores another type.
    const auto next = Campaign::CheckKill({}, false, {{"Coin", {"string", "text", "250"}}}, known);
    EXPECT_EQ(next.lost, std::vector<std::string>{"SoundOn: gone"});
    EXPECT_EQ(next.retyped, std::vector<std::string>{"Coin: int, now string"});
    // A loss is told once.
    EXPECT_TRUE(Campaign::CheckKill({}, false, {{"Coin", {"string", "text", "250"}}}, known).lost.empty());
}

// Raw SQLite on a store file, as another process would hold it.
struct Raw {
    sqlite3* db = nullptr;
    explicit Raw(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db); }
    // SQLite rolls back a transaction still open at close, so a test that stops early leaves no
    // half-made change behind.
    ~Raw() { sqlite3_close(db); }
    // Runs every statement in the string until one fails and returns SQLite's result code, so
    // SQLITE_OK means that all of them ran.
    int Exec(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
};

// A row in the shape the store gives an int.
StoredRow Int(long long value) {
    return {"int", "integer", std::to_string(value)};
}
// The counts go into the JSON array as they are, so "4,4" becomes {"Counts":[4,4]}.
StoredRow Record(const std::string& counts) {
    return {"string", "text", R"({"Counts":[)" + counts + "]}"};
}

// Classic at 2-2 after six perfect levels and one of two stars, every row consistent.
StoreRows Reachable() {
    // The rows must agree with each other, so change them together. A perfect level counts 4: six
    // of them and one of 2 make the total 26, and the 2 ends the streak at 0 while the longest
    // stays 6. The Moves rows follow the same sums: two perfect levels give 8 stars, a streak of 2
    // and level 3 as the next.
    return {{"Level", Int(2)},
            {"Stage", Int(2)},
            {"ChapterStars_1", Record("4,4,4,4,4,4")},
            {"ChapterStars_2", Record("2")},
            {"TotalStarCount", Int(26)},
            {"CurrentStreak", Int(0)},
            {"LongestStreak", Int(6)},
            {"Coin", Int(255)},
            {"ChapterStars_1_Moves", Record("4,4")},
            {"LevelMoves", Int(3)},
            {"TotalStarCountMoves", Int(8)},
            {"CurrentStreakMove", Int(2)},
            {"LongestStreakMove", Int(2)}};
}

// The untouched rows must give no problem at all; otherwise the cases below could pass on a fault
// in the fixture. Each case then replaces only the rows it names.
TEST(CrashCampaignCheck, TellsARecordNoPlayCanReach) {
    EXPECT_EQ(Campaign::UnreachableRecord(Reachable()), std::vector<std::string>{});
    const struct {
        const char* what;
        StoreRows changes;
        std::string problem;
    } cases[] = {
        {"a stale frontier under the chapter's results",
         {{"Level", Int(1)}, {"Stage", Int(1)}},
         "ChapterStars_1 records 6 levels with Classic at 1-1"},
        {"a stale total", {{"TotalStarCount", Int(0)}}, "TotalStarCount 0 while the records add up to 26"},
        {"a streak longer than its perfect levels",
         {{"CurrentStreakMove", Int(3)}, {"LongestStreakMove", Int(3)}},
         "CurrentStreakMove 3 after 2 perfect levels"},
        {"a streak above the longest",
         {{"LongestStreakMove", Int(1)}},
         "CurrentStreakMove 2 above LongestStreakMove"},
        {"a negative balance", {{"SkipBooster", Int(-1)}}, "SkipBooster -1"},
        {"a record that is none",
         {{"ChapterStars_2", {"string", "text", "[2]"}}},
         "ChapterStars_2 is not a chapter record"},
    };
    for (const auto& c : cases) {
        // A new copy per case keeps one case's changes out of the next.
        StoreRows rows = Reachable();
        for (const auto& [key, row] : c.changes) rows[key] = row;
        const std::vector<std::string> problems = Campaign::UnreachableRecord(rows);
        // Looks for the expected problem among those found instead of comparing whole lists, since
        // one change can upset several sums. Without a readable ChapterStars_2, for instance, the
        // other records add up to 24 against a total of 26.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.what << ": " << testing::PrintToString(problems);
    }
}

// A payment in progress leaves a mark in the store, and the next run must settle it exactly once.
// The cases cover a settled mark, one cleared with the wrong balance, and a kill that found no
// mark at all, which counts as a loss even though the balance did not change.
TEST(CrashCampaignCheck, TellsASkipOrAGiftPaidForAndLost) {
    using Campaign::Moment;
    // With 2 skips left and 1 to refund, the next run has to end at 3.
    const StoreRows atSkip{{"SkipBooster", Int(2)}, {"SkipRefund", Int(1)}};
    // With 250 coins and 5 in flight, the next run has to end at 255. Ending at 260 would mean the
    // gift was paid twice, and that is reported as well.
    const StoreRows atGift{{"Coin", Int(250)}, {"CoinsInFlight", Int(5)}};
    const struct {
        Moment moment;
        StoreRows atKill, after;
        bool lost;
    } cases[] = {
        {Moment::SkipResult, atSkip, {{"SkipBooster", Int(3)}, {"SkipRefund", Int(0)}}, false},
        {Moment::SkipResult, atSkip, {{"SkipBooster", Int(2)}, {"SkipRefund", Int(0)}}, true},
        {Moment::SkipResult, {{"SkipBooster", Int(2)}}, {{"SkipBooster", Int(2)}}, true},
        {Moment::StreakGift, atGift, {{"Coin", Int(255)}, {"CoinsInFlight", Int(0)}}, false},
        {Moment::StreakGift, atGift, {{"Coin", Int(260)}, {"CoinsInFlight", Int(0)}}, true},
        {Moment::StreakGift, {{"Coin", Int(250)}}, {{"Coin", Int(250)}}, true},
    };
    // PaidForLost returns an empty text when nothing is lost, hence the negated comparison.
    for (const auto& c : cases)
        EXPECT_EQ(Campaign::PaidForLost(c.moment, c.atKill, c.after).empty(), !c.lost)
            << Campaign::PaidForLost(c.moment, c.atKill, c.after);
}

// The store stays open throughout, so these reads happen beside a live writer.
TEST(CrashCampaignStore, ReadsOnlyWhatTheWriterCommittedAndSeesAUnitInFlight) {
    TempDirectory dir;
    auto store = Platform::SqlitePreferenceStore::OpenInDirectory(dir.Path());
    store->SetInt("Coin", 250);
    // 0.5 has an exact binary form, so its text can be compared without rounding.
    store->SetFloat("Volume", 0.5f);
    const auto file = dir / Platform::SqlitePreferenceStore::FileName;

    const auto idle = Campaign::ReadCommitted(file);
    EXPECT_EQ(idle.error, "");
    EXPECT_FALSE(idle.unitInFlight);
    EXPECT_EQ(idle.rows, (StoreRows{{"Coin", kCoin}, {"Volume", {"float", "real", "0.5"}}}));

    Raw writer(file);
    // BEGIN IMMEDIATE takes the write lock at once, and the update stays uncommitted. The read
    // must notice the open unit and still return the committed 250, not the 1.
    ASSERT_EQ(writer.Exec("BEGIN IMMEDIATE; UPDATE prefs SET value = 1 WHERE key = 'Coin'"), SQLITE_OK);
    const auto busy = Campaign::ReadCommitted(file);
    EXPECT_TRUE(busy.unitInFlight);
    EXPECT_EQ(busy.rows.at("Coin"), kCoin);
    writer.Exec("ROLLBACK");

    // A store that does not exist yet reads as one without rows.
    EXPECT_TRUE(Campaign::ReadCommitted(dir / "absent.sqlite3").rows.empty());
}

// First recovers a store whose writer was killed, then damages the same file and expects the check
// to notice. The second half depends on the first having left the original files untouched.
TEST(CrashCampaignStore, ReadsAKilledWritersStoreThroughItsWalAndTellsDamage) {
    TempDirectory dir;
    const auto file = dir / Platform::SqlitePreferenceStore::FileName;
    // A writer killed with its commits still in the WAL only.
    const auto child = TestSupport::RunInChild([&] {
        auto store = Platform::SqlitePreferenceStore::OpenInDirectory(dir.Path());
        store->SetInt("Coin", 250);
        store->SetString("HintStateClassic", kHint.value);
        // SIGKILL cannot be handled, so no destructor runs and SQLite never gets the orderly close
        // that would normally fold the WAL into the main file and delete it. The return after it
        // only gives the lambda its result type.
        raise(SIGKILL);
        return 0;
    });
    ASSERT_TRUE(child.KilledBy(SIGKILL)) << child.Describe();
    // Without a WAL left behind, the recovery below would prove nothing, so the test stops here.
    ASSERT_TRUE(std::filesystem::exists(dir / "prefs.sqlite3-wal"));
    const auto wal = std::filesystem::file_size(dir / "prefs.sqlite3-wal");

    // Recovery works in a directory of its own. Opening and closing the original could checkpoint
    // its WAL, which the size comparison below would reveal.
    const auto read = Campaign::ReadRecovered(file, dir / "check");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.integrity, "ok");
    EXPECT_EQ(read.rows, (StoreRows{{"Coin", kCoin}, {"HintStateClassic", kHint}}));
    EXPECT_EQ(std::filesystem::file_size(dir / "prefs.sqlite3-wal"), wal) << "the original is left as it is";

    // Half a page of garbage at the end of the file's first page.
    {
        // Opening for both input and output keeps the existing content, where output alone would
        // truncate it. The enclosing block closes the stream, so the bytes are written out before
        // the file is read again.
        std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
        damage.seekp(100);
        damage << std::string(2000, '\x5a');
    }
    // Intact pages in the WAL would take the place of the damaged one, so it has to go first.
    std::filesystem::remove(dir / "prefs.sqlite3-wal");
    const auto damaged = Campaign::ReadRecovered(file, dir / "check");
    // Damage may stop the read with an error or show up only in the integrity check; either one
    // counts.
    EXPECT_TRUE(damaged.integrity != "ok" || !damaged.error.empty());
}

TEST(CrashCampaignOptions, RefusesWhatItCannotDo) {
    // Zero is just below the lowest accepted number of kills, and the message repeats the value as
    // it was typed.
    EXPECT_EQ(Campaign::ParseCampaignOptions({"--kills", "0"}).error, "--kills takes 1 to 100000, not \"0\"");
    // Each value is acceptable alone; only the comparison of the two fails.
    EXPECT_EQ(Campaign::ParseCampaignOptions({"--shortest-ms", "900", "--longest-ms", "100"}).error,
              "--shortest-ms is above --longest-ms");
    // A shortened option name is refused, not matched to --kills.
    EXPECT_EQ(Campaign::ParseCampaignOptions({"--kill", "3"}).error, "unknown option \"--kill\"");
    EXPECT_EQ(Campaign::ParseCampaignOptions({"--kills", "30", "--seed", "4"}).options.kills, 30);
    EXPECT_EQ(Campaign::ParseCampaignOptions({"--avoid", ""}).error, "--avoid needs a name");
    // Repeating --avoid adds to the list in the order given.
    EXPECT_EQ(Campaign::ParseCampaignOptions({"--avoid", "A*", "--avoid", "B"}).options.avoided,
              (std::vector<std::string>{"A*", "B"}));
    EXPECT_TRUE(Campaign::ParseCampaignOptions({"--second-copy", "--kills", "5"}).options.secondCopy);
    // Here 0 is within the range, unlike for --kills, so the lowest accepted value and the one
    // below it are both tried.
    EXPECT_EQ(Campaign::ParseCampaignOptions({"--moment-wait-ms", "0"}).options.momentWaitMs, 0);
    EXPECT_EQ(Campaign::ParseCampaignOptions({"--moment-wait-ms", "-1"}).error,
              "--moment-wait-ms takes 0 to 600000, not \"-1\"");
}

// Starts the built campaign program with a fixed seed in a temporary directory and judges it by
// its exit and its summary line. The expected texts are pieces of that line, so a change in its
// wording has to be made here too.
TEST(CrashCampaign, AShortCampaignKeepsEveryCommittedRecord) {
    TempDirectory dir;
    const auto result = TestSupport::RunProgram(
        {std::string(NUMORA_BINARY_DIR) + "/numora-crash-campaign", "--kills", "30", "--seed", "3",
         "--longest-ms", "600", "--moment-wait-ms", "8000", "--dir", dir.Path().string()},
        {}, std::chrono::seconds(180));
    EXPECT_TRUE(result.Succeeded()) << result.Describe();
    EXPECT_NE(result.output.find("clean: 30 kills, 0 committed records lost"), std::string::npos)
        << result.output;
    // The leading space matters: without it, "10 unreachable records" would also contain the text
    // and pass.
    EXPECT_NE(result.output.find(" 0 unreachable records; "), std::string::npos) << result.output;
    EXPECT_NE(result.output.find(" 0 paid for and lost; "), std::string::npos) << result.output;
    // Killed at each moment at least once.
    EXPECT_EQ(result.output.find(" 0 kills at a Skip's result"), std::string::npos) << result.output;
    // These two checks are reversed: a count of 0 must not appear, because a campaign that never
    // hit a moment has shown nothing about it. The space before the 0 keeps a count such as 10
    // from matching.
    EXPECT_EQ(result.output.find(" and 0 at a streak gift"), std::string::npos) << result.output;
}

// Asks for 15 kills and expects 15 refused pairs with 0 let through, so the number in the expected
// text must follow --kills. The refusals must also leave the records reachable.
TEST(CrashCampaign, ASecondCopyOnTheDataDirectoryIsAlwaysRefused) {
    TempDirectory dir;
    const auto result = TestSupport::RunProgram(
        {std::string(NUMORA_BINARY_DIR) + "/numora-crash-campaign", "--kills", "15", "--seed", "4",
         "--longest-ms", "600", "--second-copy", "--dir", dir.Path().string()},
        {}, std::chrono::seconds(120));
    EXPECT_TRUE(result.Succeeded()) << result.Describe();
    EXPECT_NE(result.output.find("; 15 pairs with the second copy refused, 0 not"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find(" 0 unreachable records; "), std::string::npos) << result.output;
}

}  // namespace
