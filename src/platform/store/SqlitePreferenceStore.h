#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/TransactionalPreferenceStore.h"

namespace Platform {

// The desktop preference store: one SQLite file, table
// prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value) with type "int",
// "float" or "string", in WAL mode. Each unit (a write outside a transaction,
// or an outermost transaction) is one BEGIN IMMEDIATE .. COMMIT, so a killed
// process keeps every unit written before and none of the one in progress.
//
// Another process may hold the file's write lock. A unit then waits in
// memory (reads see it) instead of holding up the caller: the first attempt
// waits at most WriteWaitMs, later writes do not wait while the store is
// behind, and Flush() tries again for up to WriteWaitMs. Every unit kept in
// memory is written as one with the next one that gets through. A full disk
// or an I/O error at write time is handled the same way.
class SqlitePreferenceStore : public TransactionalPreferenceStore {
public:
    static constexpr const char* FileName = "prefs.sqlite3";

    // Longest waits for another process's lock: while opening, per write
    // attempt, and for the last attempt when the store closes.
    static constexpr int OpenWaitMs = 250;
    static constexpr int WriteWaitMs = 5;
    static constexpr int CloseWaitMs = 250;
    // A file that fails to open for a read error or damage is tried this
    // often, this far apart, before it counts as unreadable or damaged.
    static constexpr int OpenAttempts = 3;
    static constexpr int OpenRetryPauseMs = 50;

    // Test hook for crash tests: NUMORA_STORE_KILL_AT_WRITE=N, read when a
    // store opens, kills the process with SIGKILL inside that store's Nth
    // commit (counted from 1; opening commits none): the unit's rows are in
    // the open SQLite transaction, its COMMIT has not run.
    static constexpr const char* KillAtWriteVariable = "NUMORA_STORE_KILL_AT_WRITE";

    // Opens or creates the store file. A symbolic link is followed: the file
    // it names is opened and written, the link stays.
    //
    // A file that SQLite finds corrupt or not a database (or whose prefs table
    // has another shape) at every attempt, and that the system reads without
    // an error, is moved aside as "<file>.damaged-<UTC timestamp>"
    // (its WAL with it), an error is logged and a fresh store takes its place.
    // Any other failure (locked by another process, disk full, an I/O error
    // at every attempt, read-only, no permission) leaves the file as it is and throws
    // PreferenceStoreError naming the file and the reason; so do a dangling
    // link and a place where no store can be made at all.
    static std::shared_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);
    static std::shared_ptr<SqlitePreferenceStore> OpenInDirectory(const std::filesystem::path& directory);

    // Every entry of a store file, read without creating or changing anything
    // on disk (no journal files either). A missing file gives an empty store.
    // Throws PreferenceStoreError when the file exists but cannot be read.
    static std::shared_ptr<MemoryPreferenceStore> ReadSnapshot(const std::filesystem::path& file);

    // Called on the main thread after every write the file committed (the
    // browser build copies the data folder to the page's lasting storage).
    static void SetCommitListener(std::function<void()> listener);

    // Makes a last attempt (up to CloseWaitMs) to write what waits in memory
    // and logs the keys it could not write.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // The path it was opened with (a link stays a link).
    const std::filesystem::path& Path() const { return _path; }

    bool Flush() override;

    struct Connection;

private:
    SqlitePreferenceStore(std::filesystem::path path, std::unique_ptr<Connection> connection);

    std::optional<StoredEntry> ReadStored(const std::string& key) const override;
    std::set<std::string> StoredKeysWithPrefix(const std::string& prefix) const override;
    void Apply(PendingWrites&& unit) override;

    // Writes _pending as one transaction, waiting up to waitMs for the lock.
    bool TryWrite(int waitMs);
    int WritePending();

    std::filesystem::path _path;
    std::unique_ptr<Connection> _connection;
    // Finished units not yet in the file, merged into one.
    PendingWrites _pending;
    // The last attempt failed; _failure says why.
    bool _behind = false;
    std::string _failure;
    long _commits = 0;
    long _killAtCommit = 0;
};

}  // namespace Platform
