#include "platform/store/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace Platform {

struct SqlitePreferenceStore::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* has = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        for (sqlite3_stmt* s : {select, upsert, has, remove, removeAll}) sqlite3_finalize(s);
        sqlite3_close_v2(db);
    }
};

namespace {

using Connection = SqlitePreferenceStore::Connection;

// Why an open failed, and whether the file itself is at fault.
struct OpenFailure {
    int code = SQLITE_OK;
    std::string reason;

    // Busy, locked, read-only, full or out of memory say nothing about the
    // file's health: moving such a file aside would hide good data.
    bool FileAtFault() const {
        switch (code & 0xff) {
            case SQLITE_READONLY:
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
            case SQLITE_FULL:
            case SQLITE_NOMEM:
            case SQLITE_INTERRUPT:
                return false;
            default:
                return true;
        }
    }
};

std::string ErrorText(sqlite3* db, int code) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (text.empty()) text = sqlite3_errstr(code);
    return text;
}

// Runs a statement that returns at most one text row; gives that text.
int ExecSingleText(sqlite3* db, const char* sql, std::string& result) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        result = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

constexpr const char* kUpsertSql =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

std::unique_ptr<Connection> TryOpen(const fs::path& file, OpenFailure& failure) {
    auto c = std::make_unique<Connection>();
    auto fail = [&](int rc, std::string reason) {
        failure.code = rc;
        failure.reason = std::move(reason);
        return nullptr;
    };
    int rc = sqlite3_open_v2(file.c_str(), &c->db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));
    sqlite3_extended_result_codes(c->db, 1);
    // Another process (the level tool, a second game) may briefly hold a lock.
    sqlite3_busy_timeout(c->db, 2000);

    // Everything up to the first write only reads, so a damaged file is
    // moved aside exactly as it was found.
    std::string text;
    rc = ExecSingleText(c->db, "PRAGMA quick_check", text);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));
    if (text != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + text);
    text.clear();
    rc =
        ExecSingleText(c->db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", text);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));
    if (!text.empty()) {
        // A table of another shape does not take our statements.
        sqlite3_stmt* probe = nullptr;
        rc = sqlite3_prepare_v2(c->db, kUpsertSql, -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));
    }

    rc = ExecSingleText(c->db, "PRAGMA journal_mode=WAL", text);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));
    // NORMAL in WAL mode keeps every committed write across a killed process;
    // only a power loss may drop the last few, and it saves an fsync per write.
    rc = ExecSingleText(c->db, "PRAGMA synchronous=NORMAL", text);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));

    char* message = nullptr;
    rc = sqlite3_exec(c->db,
                      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)",
                      nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        std::string reason = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        return fail(rc, reason);
    }

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&c->select, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&c->upsert, kUpsertSql},
        {&c->has, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&c->remove, "DELETE FROM prefs WHERE key = ?1"},
        {&c->removeAll, "DELETE FROM prefs"},
    };
    for (const auto& [target, sql] : statements) {
        rc = sqlite3_prepare_v3(c->db, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr);
        if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));
    }
    return c;
}

std::string UtcTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Moves the damaged file out of the way under a name that is not taken yet.
// Its WAL goes along under the matching name, so the pair can still be opened
// for recovery and the old WAL is never replayed onto the fresh store.
fs::path MoveAside(const fs::path& file) {
    const std::string stamp = UtcTimestamp();
    fs::path aside;
    for (int n = 0;; ++n) {
        std::string suffix = ".damaged-";
        suffix += stamp;
        if (n > 0) {
            suffix += '-';
            suffix += std::to_string(n);
        }
        aside = WithSuffix(file, suffix);
        std::error_code ec;
        if (!fs::exists(aside, ec) && !fs::exists(WithSuffix(aside, "-wal"), ec)) break;
    }
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec)
        throw PreferenceStoreError("Cannot move the unreadable preference store \"" + file.string() +
                                   "\" aside: " + ec.message());
    fs::path wal = WithSuffix(file, "-wal");
    if (fs::exists(wal, ec)) fs::rename(wal, WithSuffix(aside, "-wal"), ec);
    fs::remove(WithSuffix(file, "-shm"), ec);
    return aside;
}

std::string PercentEncode(const std::string& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char ch : path) {
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '/' ||
            ch == '.' || ch == '_' || ch == '-' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 0xf];
        }
    }
    return out;
}

// Stored values outside float's range (edited by hand) would be undefined to narrow.
float NarrowToFloat(double value) {
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(FLT_MAX))
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    if (!data || size <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

void BindKey(sqlite3_stmt* stmt, const std::string& key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

// Leaves a cached statement ready for its next use.
struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

}  // namespace

std::shared_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& file) {
    OpenFailure failure;
    std::unique_ptr<Connection> connection = TryOpen(file, failure);
    if (!connection) {
        std::error_code ec;
        const bool present = fs::exists(file, ec);
        if (!present || !failure.FileAtFault())
            throw PreferenceStoreError("Cannot open preference store \"" + file.string() +
                                       "\": " + failure.reason);
        fs::path aside = MoveAside(file);
        Log::Error("Preference store \"" + file.string() + "\" could not be read (" + failure.reason +
                   "); moved it to \"" + aside.string() + "\" and started a fresh store");
        OpenFailure second;
        connection = TryOpen(file, second);
        if (!connection)
            throw PreferenceStoreError("Cannot create preference store \"" + file.string() +
                                       "\": " + second.reason);
    }
    return std::shared_ptr<SqlitePreferenceStore>(new SqlitePreferenceStore(file, std::move(connection)));
}

std::shared_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenInDirectory(const fs::path& directory) {
    return Open(directory / FileName);
}

std::shared_ptr<MemoryPreferenceStore> SqlitePreferenceStore::ReadSnapshot(const fs::path& file) {
    auto snapshot = std::make_shared<MemoryPreferenceStore>();
    std::error_code ec;
    if (!fs::exists(file, ec)) return snapshot;

    auto fail = [&](const std::string& reason) {
        return PreferenceStoreError("Cannot read preference store \"" + file.string() + "\": " + reason);
    };
    // Without a WAL beside it the file holds everything, and an immutable open
    // creates no journal files; with one (the game is running) read through it.
    const bool hasWal = fs::exists(WithSuffix(file, "-wal"), ec);
    std::string uri = "file:" + PercentEncode(fs::absolute(file, ec).string()) + "?mode=ro";
    if (!hasWal) uri += "&immutable=1";

    Connection c;
    int rc = sqlite3_open_v2(uri.c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) throw fail(ErrorText(c.db, rc));
    sqlite3_busy_timeout(c.db, 2000);
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(c.db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) throw fail(ErrorText(c.db, rc));
    c.select = stmt;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = ColumnBytes(stmt, 0);
        std::string type = ColumnBytes(stmt, 1);
        int storage = sqlite3_column_type(stmt, 2);
        if (type == "int" && storage == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                snapshot->SetInt(key, static_cast<int>(v));
        } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            snapshot->SetFloat(key, NarrowToFloat(sqlite3_column_double(stmt, 2)));
        } else if (type == "float" && storage == SQLITE_NULL) {
            snapshot->SetFloat(key, std::numeric_limits<float>::quiet_NaN());
        } else if (type == "string" && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
            snapshot->SetString(key, ColumnBytes(stmt, 2));
        }
    }
    if (rc != SQLITE_DONE) throw fail(ErrorText(c.db, rc));
    return snapshot;
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path path, std::unique_ptr<Connection> connection)
    : _path(std::move(path)), _connection(std::move(connection)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

template <typename Read>
void SqlitePreferenceStore::Find(const std::string& key, Read&& read) const {
    std::lock_guard lock(_mutex);
    sqlite3_stmt* stmt = _connection->select;
    StatementReset reset{stmt};
    BindKey(stmt, key);
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        read(ColumnBytes(stmt, 0), stmt);
    } else if (rc != SQLITE_DONE) {
        Log::Error("Preference store could not read \"" + key + "\": " + ErrorText(_connection->db, rc));
    }
}

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    int result = defaultValue;
    Find(key, [&](const std::string& type, sqlite3_stmt* stmt) {
        if (type != "int" || sqlite3_column_type(stmt, 1) != SQLITE_INTEGER) return;
        sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            result = static_cast<int>(v);
    });
    return result;
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    float result = defaultValue;
    Find(key, [&](const std::string& type, sqlite3_stmt* stmt) {
        if (type != "float") return;
        int storage = sqlite3_column_type(stmt, 1);
        // SQLite keeps a NaN as NULL.
        if (storage == SQLITE_NULL)
            result = std::numeric_limits<float>::quiet_NaN();
        else if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)
            result = NarrowToFloat(sqlite3_column_double(stmt, 1));
    });
    return result;
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::string result = defaultValue;
    Find(key, [&](const std::string& type, sqlite3_stmt* stmt) {
        int storage = sqlite3_column_type(stmt, 1);
        if (type == "string" && (storage == SQLITE_TEXT || storage == SQLITE_BLOB))
            result = ColumnBytes(stmt, 1);
    });
    return result;
}

template <typename Bind>
void SqlitePreferenceStore::Write(const std::string& key, const char* type, Bind&& bind) {
    std::lock_guard lock(_mutex);
    sqlite3_stmt* stmt = _connection->upsert;
    StatementReset reset{stmt};
    BindKey(stmt, key);
    sqlite3_bind_text(stmt, 2, type, -1, SQLITE_STATIC);
    bind(stmt);
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE)
        Log::Error("Preference store could not write \"" + key + "\": " + ErrorText(_connection->db, rc));
}

void SqlitePreferenceStore::SetInt(const std::string& key, int value) {
    Write(key, "int", [&](sqlite3_stmt* stmt) { sqlite3_bind_int64(stmt, 3, value); });
}

void SqlitePreferenceStore::SetFloat(const std::string& key, float value) {
    // float -> double is exact, so the value reads back bit for bit (NaN stays NaN).
    Write(key, "float",
          [&](sqlite3_stmt* stmt) { sqlite3_bind_double(stmt, 3, static_cast<double>(value)); });
}

void SqlitePreferenceStore::SetString(const std::string& key, const std::string& value) {
    Write(key, "string", [&](sqlite3_stmt* stmt) {
        sqlite3_bind_text(stmt, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const {
    bool found = false;
    std::lock_guard lock(_mutex);
    sqlite3_stmt* stmt = _connection->has;
    StatementReset reset{stmt};
    BindKey(stmt, key);
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        found = true;
    else if (rc != SQLITE_DONE)
        Log::Error("Preference store could not look up \"" + key + "\": " + ErrorText(_connection->db, rc));
    return found;
}

void SqlitePreferenceStore::RunKeyStatement(sqlite3_stmt* stmt, const std::string& key, const char* action) {
    std::lock_guard lock(_mutex);
    StatementReset reset{stmt};
    if (sqlite3_bind_parameter_count(stmt) > 0) BindKey(stmt, key);
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE)
        Log::Error(std::string("Preference store could not ") + action + ": " +
                   ErrorText(_connection->db, rc));
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
    RunKeyStatement(_connection->remove, key, ("delete \"" + key + "\"").c_str());
}

void SqlitePreferenceStore::DeleteAll() {
    RunKeyStatement(_connection->removeAll, {}, "delete all entries");
}

}  // namespace Platform
