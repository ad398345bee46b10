/*
 * Reads the prefs table in two situations: in place while the writer is stopped, and from a copy
 * after it was killed. Both paths open the file with OpenExisting and collect rows with ReadRows,
 * and both report trouble as text in the result rather than by throwing SQLite errors. The handles
 * are owned by smart pointers, and each statement is declared after its connection so that it is
 * finalized first.
 */
#include "numora-crash-campaign/StoreRows.h"

#include <sqlite3.h>

#include <memory>

namespace Campaign {
namespace {

namespace fs = std::filesystem;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// The flags leave out SQLITE_OPEN_CREATE, so a missing file is an error and not a new empty store.
Db OpenExisting(const fs::path& file, std::string& error) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Takes ownership before the result is checked, because SQLite usually hands back a handle
    // even when opening fails, and it must be closed.
    Db db(raw);
    if (rc != SQLITE_OK) {
        error = "cannot open " + file.string() + ": " + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    return db;
}

std::string Text(sqlite3_stmt* stmt, int column) {
    // The blob is asked for before its size, as a number is turned into text by this call and the
    // size then counts that text. NULL gives an empty string.
    const void* bytes = sqlite3_column_blob(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    return bytes && size > 0 ? std::string(static_cast<const char*>(bytes), static_cast<size_t>(size)) : "";
}

bool HasPrefsTable(sqlite3* db, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1,
                                &raw, nullptr);
    Stmt stmt(raw);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    // No row without an error means the table does not exist yet, which callers treat as an empty
    // store.
    return rc == SQLITE_ROW;
}

// Every row of prefs; an error leaves the message in `error`.
StoreRows ReadRows(sqlite3* db, std::string& error) {
    StoreRows rows;
    if (!HasPrefsTable(db, error)) return rows;
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, typeof(value), value FROM prefs", -1, &raw, nullptr);
    Stmt stmt(raw);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return rows;
    }
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
        rows[Text(raw, 0)] = {Text(raw, 1), Text(raw, 2), Text(raw, 3)};
    // The loop ends on anything but a row; only SQLITE_DONE means that the whole table was read.
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    return rows;
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path path = file;
    path += suffix;
    return path;
}

}  // namespace

CommittedRead ReadCommitted(const fs::path& file) {
    CommittedRead read;
    std::error_code ec;
    if (!fs::exists(file, ec)) return read;
    Db db = OpenExisting(file, read.error);
    if (!db) return read;
    // Closing must leave the writer's WAL alone: no checkpoint, no removal.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The lock holder is stopped and cannot let go, so waiting would be useless.
    sqlite3_busy_timeout(db.get(), 0);
    const int begin = sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // Extended result codes keep the basic code in the low byte: 517 & 0xff is 5, SQLITE_BUSY.
    read.unitInFlight = (begin & 0xff) == SQLITE_BUSY;
    if (begin != SQLITE_OK && !read.unitInFlight) {
        read.error = std::string("cannot read the store: ") + sqlite3_errmsg(db.get());
        return read;
    }
    // Under WAL a reader is not blocked by a writer's lock and sees committed rows only, so this
    // works even when the BEGIN was refused.
    read.rows = ReadRows(db.get(), read.error);
    if (begin == SQLITE_OK) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return read;
}

RecoveredRead ReadRecovered(const fs::path& file, const fs::path& scratch) {
    RecoveredRead read;
    std::error_code ec;
    // Clears the previous copy, so that an old WAL cannot be paired with the new file.
    fs::remove_all(scratch, ec);
    fs::create_directories(scratch, ec);
    if (!fs::exists(file, ec)) {
        read.integrity = "ok";
        return read;
    }
    const fs::path copy = scratch / file.filename();
    fs::copy_file(file, copy, ec);
    // Commits may still be only in the WAL, so it goes along under the matching name. The shared
    // memory index is not copied, as SQLite rebuilds it from the WAL.
    if (!ec && fs::exists(WithSuffix(file, "-wal")))
        fs::copy_file(WithSuffix(file, "-wal"), WithSuffix(copy, "-wal"), ec);
    if (ec) {
        read.error = "cannot copy the store: " + ec.message();
        return read;
    }
    Db db = OpenExisting(copy, read.error);
    if (!db) return read;
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db.get(), "PRAGMA integrity_check", -1, &raw, nullptr);
    Stmt stmt(raw);
    if (rc != SQLITE_OK) {
        read.integrity = sqlite3_errmsg(db.get());
        return read;
    }
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW)
        read.integrity += (read.integrity.empty() ? "" : "; ") + Text(raw, 0);
    if (rc != SQLITE_DONE) {
        read.integrity = sqlite3_errmsg(db.get());
        return read;
    }
    stmt.reset();
    // Rows are read only from a copy that passed the check.
    if (read.integrity == "ok") read.rows = ReadRows(db.get(), read.error);
    return read;
}

}  // namespace Campaign
