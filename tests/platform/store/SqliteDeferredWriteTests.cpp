/*
 * Checks what the SQLite preference store does while its file cannot be written, because another
 * connection holds a lock or because files may not grow. In the lock tests a second connection
 * takes the lock with plain SQL, the test then writes through the store, and the outcome is
 * compared with what the store returns, what a new connection sees as committed, and what was
 * logged. These tests share a fixture that commits one entry before the lock is taken. The
 * disk-full case stages its failure in a child process, since a file size limit holds for the
 * whole process.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>

#include "platform/log/Log.h"
#include "platform/store/RawDatabase.h"
#include "platform/store/SqlitePreferenceStore.h"
#include "platform/store/TempDirectory.h"
#include "support/ChildProcess.h"

namespace fs = std::filesystem;
using Platform::PreferenceStore;
using Platform::SqlitePreferenceStore;

namespace {

using Clock = std::chrono::steady_clock;

// Member order matters: file is derived from dir, and store is destroyed before dir, so the
// database is closed by the time its directory is removed.
class LockedStore : public ::testing::Test {
protected:
    void SetUp() override {
        store = SqlitePreferenceStore::OpenInDirectory(dir.Path());
        // Committed before a test takes the lock, so an untouched file reads as exactly Coin=250.
        store->SetInt("Coin", 250);
        Platform::Log::SetConsoleEnabled(false);
    }
    void TearDown() override { Platform::Log::SetConsoleEnabled(true); }

    std::vector<std::string> Committed() {
        // A new connection for each call sees committed rows and nothing that is still held in the
        // store's memory.
        RawDatabase reader(file);
        return reader.Rows("SELECT key || '=' || value FROM prefs ORDER BY key");
    }

    TempDirectory dir;
    const fs::path file = dir / SqlitePreferenceStore::FileName;
    std::shared_ptr<SqlitePreferenceStore> store;
    Platform::LogCapture log;
};

TEST_F(LockedStore, WritesWaitInMemoryWithoutHoldingUpTheCallerAndAreWrittenWhenTheLockGoes) {
    RawDatabase other(file);
    // IMMEDIATE takes the write lock at once, without a write. In WAL mode readers are not shut
    // out by it, which lets Committed() work while the lock is held.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);

    // Each of these blocked for the whole 2 s busy timeout before.
    const auto start = Clock::now();
    for (int i = 1; i <= 50; ++i) store->SetInt("TotalMovesCount", i);
    {
        // The transaction ends with this block, so Flush() below is not called inside it.
        PreferenceStore::Transaction t(*store);
        store->SetInt("Level", 2);
        store->SetInt("Stage", 3);
    }
    EXPECT_FALSE(store->Flush());
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));

    EXPECT_EQ(store->GetInt("TotalMovesCount"), 50);
    EXPECT_EQ(store->GetInt("Level"), 2);
    EXPECT_EQ(Committed(), std::vector<std::string>{"Coin=250"});
    // One line for 52 writes and a failed flush: the warning marks the start of the trouble and is
    // not repeated for each attempt.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0],
              "Preference store \"" + file.string() +
                  "\" cannot be written now (database is locked (another process is using it)); "
                  "keeping changes in memory and trying again");

    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(Committed(),
              (std::vector<std::string>{"Coin=250", "Level=2", "Stage=3", "TotalMovesCount=50"}));
    ASSERT_EQ(log.Lines().size(), 2u);
    // Changes are counted by key: the 50 writes to TotalMovesCount are one change, and Level and
    // Stage make it 3.
    EXPECT_EQ(log.Lines()[1],
              "Preference store \"" + file.string() + "\" is written again; saved 3 changes kept in memory");

    // With nothing waiting any more, a write is committed without a Flush() and adds no log line.
    store->SetInt("Coin", 10);
    EXPECT_EQ(Committed().front(), "Coin=10");
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(LockedStore, TheNextWriteAfterTheLockGoesTakesTheWaitingOnesAlong) {
    RawDatabase other(file);
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    // A deletion has to wait as well; if it were lost, Coin=250 would still be in the file at the
    // end.
    store->DeleteKey("Coin");
    store->SetString("Name", "x");
    ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
    // No Flush() here: this write alone must carry the earlier deletion and the earlier string
    // into the file.
    store->SetInt("Level", 4);
    EXPECT_EQ(Committed(), (std::vector<std::string>{"Level=4", "Name=x"}));
}

TEST_F(LockedStore, ClosingWhileLockedTriesOnceMoreAndLogsWhatWasNotWritten) {
    RawDatabase other(file);
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store->SetInt("Coin", 1);
    store->SetInt("Level", 2);
    // Drops the warning caused by the two writes, so the line counted below comes from closing.
    log.Clear();
    const auto start = Clock::now();
    // Releases the fixture's reference while the lock is still held, so the last attempt to write
    // has to fail.
    store.reset();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0],
              "Preference store \"" + file.string() +
                  "\" closed without writing 2 changes (database is locked (another process is "
                  "using it)): Coin, Level");
}

TEST_F(LockedStore, OpeningWhileAnotherConnectionHoldsTheWriteLockReadsWhatIsCommitted) {
    store.reset();
    RawDatabase other(file);
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    // Left uncommitted, so the reopened store must not see Level.
    ASSERT_EQ(other.Exec("INSERT INTO prefs VALUES('Level', 'int', 9)"), SQLITE_OK);

    const auto start = Clock::now();
    auto reopened = SqlitePreferenceStore::Open(file);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(reopened->GetInt("Coin"), 250);
    EXPECT_FALSE(reopened->HasKey("Level"));
    reopened->SetInt("Coin", 3);
    EXPECT_EQ(reopened->GetInt("Coin"), 3);
    EXPECT_TRUE(log.Contains("cannot be written now"));
}

TEST_F(LockedStore, AFileLockedWholeByAnotherProgramIsReportedAndLeftAlone) {
    store.reset();
    RawDatabase other(file);
    // Leaving WAL mode is what lets the exclusive lock shut out readers too. The change needs the
    // file to itself, hence the store is closed first.
    ASSERT_EQ(other.Exec("PRAGMA journal_mode=DELETE"), SQLITE_OK);
    ASSERT_EQ(other.Exec("PRAGMA locking_mode=EXCLUSIVE"), SQLITE_OK);
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    // The insert makes SQLite create the rollback journal, which is why the directory listing
    // below holds a -journal file.
    ASSERT_EQ(other.Exec("INSERT INTO prefs VALUES('Level', 'int', 9)"), SQLITE_OK);

    const auto start = Clock::now();
    try {
        SqlitePreferenceStore::Open(file);
        ADD_FAILURE() << "expected an error";
    } catch (const Platform::PreferenceStoreError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open preference store \"" + file.string() +
                                             "\": database is locked (another process is using it); the file "
                                             "is left as it is");
    }
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"prefs.sqlite3", "prefs.sqlite3-journal"}));
}

// A file size limit makes every write that grows a file fail, as a full disk does.
void LimitFileSize(rlim_t bytes) {
    // The default action of SIGXFSZ ends the process; ignored, the write fails with an error that
    // the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so the same process can raise it again as far as the hard limit
    // allows.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(SqlitePreferenceStore, WritesThatFindTheDiskFullWaitInMemoryUntilThereIsRoom) {
    TempDirectory dir;
    const fs::path file = dir / SqlitePreferenceStore::FileName;
    SqlitePreferenceStore::Open(file)->SetInt("Coin", 250);

    const auto child = TestSupport::RunInChild([&] {
        Platform::LogCapture log;
        Platform::Log::SetConsoleEnabled(false);
        auto store = SqlitePreferenceStore::Open(file);
        // Set after opening, so that the failure hits the writes and not the opening.
        LimitFileSize(0);
        {
            PreferenceStore::Transaction t(*store);
            store->SetInt("Coin", 100);
            store->SetString("Name", std::string(5000, 'n'));
        }
        // The exit code tells which step failed: 1 for the value in memory or a flush that should
        // not succeed, 2 for the warning, 3 for the recovery.
        if (store->GetInt("Coin") != 100 || store->Flush()) return 1;
        if (log.Count("cannot be written now") != 1) return 2;
        LimitFileSize(RLIM_INFINITY);
        if (!store->Flush() || !log.Contains("is written again")) return 3;
        return 0;
    });
    ASSERT_TRUE(child.Succeeded()) << child.Describe();
    EXPECT_EQ(RawDatabase(file).Rows("SELECT value FROM prefs WHERE key = 'Coin'"),
              std::vector<std::string>{"100"});
}

}  // namespace
