/*
 * Checks the SQLite-backed preference store from two sides: through its own getters and setters,
 * and through a second raw connection or the bytes on disk. The tests move from table layout and
 * reopening, over rows whose type or value does not fit the getter, to damaged files, which Open
 * moves aside, and snapshots, which read a file without changing it. Each test works in its own
 * temporary directory, so directory listings hold only what that test and the store put there.
 * Tests that silence the console switch it on again, because the setting is static and would carry
 * over into later tests.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <ostream>

#include <cctype>
#include <fstream>
#include <iterator>

#include "platform/log/Log.h"
#include "platform/store/RawDatabase.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/store/TempDirectory.h"

namespace fs = std::filesystem;
using Platform::PreferenceStoreError;
using Platform::SqlitePreferenceStore;

namespace {

// Returns an empty string when the file cannot be opened, so a comparison of two missing files
// would pass unnoticed.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Stream buffer iterators hand over raw bytes: whitespace is not skipped and NUL bytes do not
    // end the read.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream closes on return, so the bytes are on disk before a
// store opens the path.
void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

TEST(SqlitePreferenceStore, EntriesLiveInThePrefsTableWithTheirTypeAndAreCommittedAtOnce) {
    TempDirectory dir;
    auto store = SqlitePreferenceStore::OpenInDirectory(dir.Path());
    EXPECT_EQ(store->Path(), dir / "prefs.sqlite3");
    store->SetInt("Coin", 250);
    store->SetFloat("Volume", 0.5f);
    store->SetString("Theme", "dark");

    // Read while the store is still open: nothing waits for a save or a close.
    RawDatabase raw(dir / "prefs.sqlite3");
    // The value column has no declared type, so SQLite applies no conversion and typeof shows the
    // storage class the store bound. 0.5 is exact in binary and therefore prints as plain 0.5.
    EXPECT_EQ(raw.Rows("SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"Coin|int|integer|250", "Theme|string|text|dark",
                                        "Volume|float|real|0.5"}));
    // WAL mode is recorded in the database file, which is why this separate connection reports it
    // too.
    EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // SQLite keeps the text of the statement, so even a change of spacing in the store's CREATE
    // TABLE fails here.
    EXPECT_EQ(
        raw.Rows("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
        std::vector<std::string>{"CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)"});
}

TEST(SqlitePreferenceStore, EntriesSurviveReopening) {
    TempDirectory dir;
    {
        // The inner scope releases the first store, so the values below can only come from the
        // file.
        auto store = SqlitePreferenceStore::OpenInDirectory(dir.Path());
        store->SetInt("Level", 5);
        store->SetFloat("Chance", 0.1f);
        store->SetString("Name", "x");
        store->SetInt("Gone", 1);
        store->DeleteKey("Gone");
    }
    auto store = SqlitePreferenceStore::OpenInDirectory(dir.Path());
    EXPECT_EQ(store->GetInt("Level"), 5);
    // 0.1f is not exact, but widening a float to SQLite's 8-byte real and narrowing it again gives
    // back the same float, so exact equality holds.
    EXPECT_EQ(store->GetFloat("Chance"), 0.1f);
    EXPECT_EQ(store->GetString("Name"), "x");
    EXPECT_FALSE(store->HasKey("Gone"));
}

// Rows are inserted behind the store's back because its setters write a type that matches the
// value. A mismatch must yield the caller's default plus one log line per key, never an exception
// or a converted value.
TEST(SqlitePreferenceStore, ValuesOfOtherHandsReadAsDefaults) {
    TempDirectory dir;
    auto store = SqlitePreferenceStore::OpenInDirectory(dir.Path());
    RawDatabase raw(dir / "prefs.sqlite3");
    // 9999999999 is above 2147483647, the largest 32-bit int, and 1e300 is above the largest
    // float.
    raw.Exec(
        "INSERT INTO prefs VALUES('big', 'int', 9999999999), ('textint', 'int', 'seven'), "
        "('huge', 'float', 1e300), ('odd', 'bool', 1)");
    raw.Exec(
        "INSERT INTO prefs VALUES('TotalMovesCount', 'string', '12'), ('Level', 'string', 'abc'), "
        "('Stage', 'float', 2.5), ('textfloat', 'float', 'x')");
    // Capturing starts after the store is open and the rows are in, so only lines written from
    // here on are counted.
    Platform::LogCapture log;
    Platform::Log::SetConsoleEnabled(false);
    EXPECT_EQ(store->GetInt("big", -1), -1);
    EXPECT_EQ(store->GetInt("textint", -1), -1);
    // A real too large for float becomes infinity rather than the default, and it logs nothing:
    // "huge" is missing from the expected lines.
    EXPECT_EQ(store->GetFloat("huge", 0.0f), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetInt("odd", -1), -1);
    // HasKey asks only whether the row exists; a type the store does not know still counts.
    EXPECT_TRUE(store->HasKey("odd"));
    EXPECT_EQ(store->GetInt("TotalMovesCount", 0), 0);
    EXPECT_EQ(store->GetInt("Level", 1), 1);
    // The repeated read must not log again: Level appears only once in the expected lines.
    EXPECT_EQ(store->GetInt("Level", 1), 1);
    EXPECT_EQ(store->GetInt("Stage", 1), 1);
    EXPECT_EQ(store->GetFloat("textfloat", 0.5f), 0.5f);
    // An absent key is an ordinary case: default returned, no line logged.
    EXPECT_EQ(store->GetInt("absent", 3), 3);
    Platform::Log::SetConsoleEnabled(true);

    // One line per key, naming it, what it holds and what was asked for.
    const std::pair<const char*, const char*> expected[] = {
        {"big", "int out of range, expected int"},
        {"textint", "int holding text, expected int"},
        {"odd", "\"bool\", expected int"},
        {"TotalMovesCount", "string, expected int"},
        {"Level", "string, expected int"},
        {"Stage", "float, expected int"},
        {"textfloat", "float holding text, expected float"},
    };
    // Fatal on purpose: with fewer lines than expected, the loop would index past the end of the
    // captured ones.
    ASSERT_EQ(log.Lines().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(log.Lines()[i], "Preference store entry \"" + std::string(expected[i].first) +
                                      "\" is stored as " + expected[i].second + "; the default is used");
}

// Each fixture is a file that is not a usable store.
struct Damage {
    // Also becomes the test name suffix, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Creates the damaged file at the given path, which does not exist yet when this is called.
    std::function<void(const fs::path&)> make;
};
// Shown by its name, not as the bytes of its pointers.
void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.name;
}

// "prefs.sqlite3.damaged-YYYYMMDDTHHMMSSZ"
bool IsDamagedCopyName(const std::string& name) {
    const std::string prefix = "prefs.sqlite3.damaged-";
    // The stamp is 8 date digits, T, 6 time digits and Z, 16 characters in all. The exact length
    // also turns away names with anything after the stamp.
    if (name.size() != prefix.size() + 16 || !name.starts_with(prefix)) return false;
    const std::string stamp = name.substr(prefix.size());
    for (size_t i = 0; i < stamp.size(); ++i) {
        // Index 8 must hold the T and index 15 the Z; the other positions are digits.
        const bool digitWanted = i != 8 && i != 15;
        // The cast matters because isdigit is undefined for negative values, which a plain char
        // can have.
        if (digitWanted ? !std::isdigit(static_cast<unsigned char>(stamp[i]))
                        : stamp[i] != (i == 8 ? 'T' : 'Z'))
            return false;
    }
    return true;
}

class DamagedStore : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsMovedAsideWithAnErrorAndAFreshStoreTakesOver) {
    TempDirectory dir;
    const fs::path file = dir / "prefs.sqlite3";
    GetParam().make(file);
    // Read before Open, which moves the file away and puts a fresh database at the same path.
    const std::string original = ReadFile(file);

    Platform::LogCapture log;
    Platform::Log::SetConsoleEnabled(false);
    std::shared_ptr<SqlitePreferenceStore> store;
    ASSERT_NO_THROW(store = SqlitePreferenceStore::Open(file));
    Platform::Log::SetConsoleEnabled(true);

    EXPECT_EQ(store->GetInt("Coin", 3), 3);
    store->SetInt("Coin", 4);
    EXPECT_EQ(store->GetInt("Coin"), 4);

    std::vector<fs::path> aside;
    // The store is still open, so its new database and any WAL files lie here too; the name check
    // leaves them out.
    for (const auto& e : fs::directory_iterator(dir.Path()))
        if (IsDamagedCopyName(e.path().filename().string())) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    // A plain comparison inside EXPECT_TRUE keeps a failure from printing the binary contents.
    EXPECT_TRUE(ReadFile(aside[0]) == original) << "the damaged file must be kept as it was";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find(aside[0].string()), std::string::npos) << log.Lines()[0];
}

// Both opens normally fall within one second, where the stamp alone would give both copies the
// same name and the second could replace the first. Should the clock tick in between, the stamps
// differ and the count is still 2.
TEST(SqlitePreferenceStore, TwoDamagedFilesInOneSecondKeepSeparateCopies) {
    TempDirectory dir;
    const fs::path file = dir / "prefs.sqlite3";
    Platform::Log::SetConsoleEnabled(false);
    WriteFile(file, "first garbage, long enough to not be a database header......");
    // Releasing the store at once means the next WriteFile overwrites the fresh database with no
    // connection open on it.
    SqlitePreferenceStore::Open(file).reset();
    WriteFile(file, "second garbage, long enough to not be a database header.....");
    SqlitePreferenceStore::Open(file).reset();
    Platform::Log::SetConsoleEnabled(true);
    int copies = 0;
    for (const auto& name : dir.Names()) copies += name.find(".damaged-") != std::string::npos;
    EXPECT_EQ(copies, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStore,
    ::testing::Values(Damage{"GarbageBytes",
                             [](const fs::path& p) {
                                 std::string bytes;
                                 // Fixed pseudo-noise, the same on every run: 13, 252, 235 and so
                                 // on. The multiplier is odd, so all 256 byte values occur before
                                 // the pattern repeats.
                                 for (int i = 0; i < 8192; ++i)
                                     bytes += static_cast<char>((i * 7919 + 13) & 0xff);
                                 WriteFile(p, bytes);
                             }},
                      Damage{"TruncatedDatabase",
                             [](const fs::path& p) {
                                 // The explicit length 16 keeps the NUL that ends SQLite's magic
                                 // string. With 84 filler bytes the file is exactly the 100-byte
                                 // header, with no page content after it.
                                 WriteFile(p, std::string("SQLite format 3\0", 16) + std::string(84, '\x01'));
                             }},
                      Damage{"ForeignTableShape",
                             [](const fs::path& p) {
                                 // A healthy SQLite file whose prefs table lacks the key, type and
                                 // value columns, so the table shape has to be checked as well as
                                 // the file format.
                                 sqlite3* db = nullptr;
                                 sqlite3_open(p.c_str(), &db);
                                 sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, data BLOB)", nullptr,
                                              nullptr, nullptr);
                                 sqlite3_close(db);
                             }},
                      // Found by the store fuzzer: the key index disagrees with
                      // its table, which the quick check does not see.
                      Damage{"IndexDisagreesWithTable",
                             [](const fs::path& p) {
                                 // Works on a copy because Open moves the damaged file, which
                                 // would take the fixture out of the source tree.
                                 fs::copy_file(fs::path(NUMORA_SOURCE_DIR) / "tests" / "fixtures" / "store" /
                                                   "index-disagrees-with-table.sqlite3",
                                               p);
                             }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SqlitePreferenceStore, AStoreThatCannotBeCreatedIsAClearError) {
    TempDirectory dir;
    // A regular file stands where the parent directory should be, so neither the directory nor the
    // database can be created.
    WriteFile(dir / "file", "not a directory");
    const fs::path file = dir / "file" / "prefs.sqlite3";
    try {
        SqlitePreferenceStore::Open(file);
        FAIL() << "expected an error";
    } catch (const PreferenceStoreError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
}

TEST(SqlitePreferenceStore, ASnapshotReadsEverythingAndTouchesNothing) {
    TempDirectory dir;
    const fs::path file = dir / "prefs.sqlite3";
    {
        // The store is released before names and bytes are recorded, so its closing cannot alter
        // them during the comparison.
        auto store = SqlitePreferenceStore::Open(file);
        store->SetInt("MaxDifficulty", 6);
        store->SetFloat("DailyGiftChanceOne", 0.25f);
        store->SetString("AdSettings", "{}");
    }
    const auto before = dir.Names();
    const std::string bytes = ReadFile(file);

    auto snapshot = SqlitePreferenceStore::ReadSnapshot(file);
    EXPECT_EQ(snapshot->GetInt("MaxDifficulty"), 6);
    EXPECT_EQ(snapshot->GetFloat("DailyGiftChanceOne"), 0.25f);
    EXPECT_EQ(snapshot->GetString("AdSettings"), "{}");
    EXPECT_EQ(snapshot->Entries().size(), 3u);
    // Comparing the listing also catches WAL or lock files that reading might leave beside the
    // database.
    EXPECT_EQ(dir.Names(), before);
    EXPECT_TRUE(ReadFile(file) == bytes);

    // A write to the snapshot stays in that object: a second snapshot still reads 6 from the file.
    snapshot->SetInt("MaxDifficulty", 1);
    EXPECT_EQ(SqlitePreferenceStore::ReadSnapshot(file)->GetInt("MaxDifficulty"), 6);
}

TEST(SqlitePreferenceStore, ASnapshotSeesWritesOfAStoreThatIsStillOpen) {
    TempDirectory dir;
    auto store = SqlitePreferenceStore::OpenInDirectory(dir.Path());
    store->SetInt("SeedMove", 99);
    // In WAL mode a committed write may still sit in the -wal file, so a snapshot reading the main
    // file alone could miss it.
    EXPECT_EQ(SqlitePreferenceStore::ReadSnapshot(store->Path())->GetInt("SeedMove"), 99);
}

TEST(SqlitePreferenceStore, ASnapshotOfNothingIsEmptyAndOfGarbageIsAnErrorThatLeavesTheFile) {
    TempDirectory dir;
    // A missing file gives an empty snapshot, and reading must not create one.
    EXPECT_TRUE(SqlitePreferenceStore::ReadSnapshot(dir / "prefs.sqlite3")->Entries().empty());
    EXPECT_TRUE(dir.Names().empty());

    WriteFile(dir / "prefs.sqlite3", std::string(4096, '\x5a'));
    // Unlike Open, ReadSnapshot throws on a damaged file and moves nothing aside, as the listing
    // below confirms.
    EXPECT_THROW(SqlitePreferenceStore::ReadSnapshot(dir / "prefs.sqlite3"), PreferenceStoreError);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"prefs.sqlite3"});
}

}  // namespace
