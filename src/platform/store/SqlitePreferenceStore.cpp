#include "platform/store/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace Platform {

struct SqlitePreferenceStore::Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* selectPrefix = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        for (sqlite3_stmt* s : {select, selectPrefix, upsert, remove, removeAll, begin, commit, rollback})
            sqlite3_finalize(s);
        sqlite3_close_v2(db);
    }
};

namespace {

using Connection = SqlitePreferenceStore::Connection;

// Why an open failed, and whether the file itself is at fault.
struct OpenFailure {
    int code = SQLITE_OK;
    std::string reason;

    // Only damage SQLite can see in the file itself; a locked, full,
    // read-only or unreachable file may hold good data and must stay.
    bool FileAtFault() const {
        const int primary = code & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    }
    // A read error may pass, and SQLite reports some (EIO) as damage, so
    // damage is only believed when it is found again.
    bool WorthRetrying() const { return FileAtFault() || (code & 0xff) == SQLITE_IOERR; }
};

// The integrity check reports a page it could not read as "unable to get the
// page. error code=N"; N of an I/O error is a failed read, not damage.
int UnreadPageCode(const std::string& checkText) {
    static constexpr std::string_view marker = "error code=";
    for (std::size_t at = checkText.find(marker); at != std::string::npos;
         at = checkText.find(marker, at + 1)) {
        const char* first = checkText.data() + at + marker.size();
        int code = 0;
        const auto [last, ec] = std::from_chars(first, checkText.data() + checkText.size(), code);
        if (ec == std::errc() && ((code & 0xff) == SQLITE_IOERR || (code & 0xff) == SQLITE_NOMEM))
            return code;
    }
    return SQLITE_OK;
}

// Why the system cannot read all of a file; empty when it can (or the file
// is not there).
std::string SystemReadError(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? std::string() : std::strerror(errno);
    // Small: a browser's stack is 64 KiB in all.
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
    }
    const std::string error = got < 0 ? std::strerror(errno) : "";
    ::close(fd);
    return error;
}

// SQLite's text for a failure, with what the system said or the likely cause.
std::string ErrorText(sqlite3* db, int code) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (text.empty() || text == "not an error") text = sqlite3_errstr(code);
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            text += " (another process is using it)";
            break;
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
            if (const int e = db ? sqlite3_system_errno(db) : 0) {
                text += " (";
                text += std::strerror(e);
                text += ')';
            } else if ((code & 0xff) == SQLITE_READONLY) {
                text += " (the file or its directory is read-only)";
            }
            break;
        default:
            break;
    }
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
    // Reading needs no lock another process can hold for long in WAL mode;
    // a file locked whole (another program's exclusive mode) is reported.
    sqlite3_busy_timeout(c->db, SqlitePreferenceStore::OpenWaitMs);

    // Everything up to the first write only reads, so a damaged file is
    // moved aside exactly as it was found.
    std::string text;
    // The full check: the quick one misses an index that disagrees with its
    // table, which reads later fail on. The store is small, so it is cheap.
    rc = ExecSingleText(c->db, "PRAGMA integrity_check(1)", text);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));
    if (const int code = UnreadPageCode(text)) return fail(code, "a page could not be read: " + text);
    if (text != "ok") return fail(SQLITE_CORRUPT, "integrity check failed: " + text);
    // A file the system lets us read but not write is opened read-only.
    if (sqlite3_db_readonly(c->db, "main") == 1) return fail(SQLITE_READONLY, "it is read-only");
    text.clear();
    rc =
        ExecSingleText(c->db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", text);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));
    const bool hasTable = !text.empty();
    if (hasTable) {
        // A table of another shape does not take our statements: this is
        // some other program's database.
        sqlite3_stmt* probe = nullptr;
        rc = sqlite3_prepare_v2(c->db, kUpsertSql, -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (rc == SQLITE_ERROR) return fail(SQLITE_NOTADB, "not a preference store: " + ErrorText(c->db, rc));
        if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));
    }

    rc = ExecSingleText(c->db, "PRAGMA journal_mode=WAL", text);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));
    // NORMAL in WAL mode keeps every committed write across a killed process;
    // only a power loss may drop the last few, and it saves an fsync per write.
    rc = ExecSingleText(c->db, "PRAGMA synchronous=NORMAL", text);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));

    if (!hasTable) {
        rc = sqlite3_exec(c->db,
                          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));
    }

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&c->select, "SELECT type, value FROM prefs WHERE key = ?1"},
        // A range, not LIKE: a prefix holding % or _ matches only itself.
        {&c->selectPrefix, "SELECT key FROM prefs WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key"},
        {&c->upsert, kUpsertSql},
        {&c->remove, "DELETE FROM prefs WHERE key = ?1"},
        {&c->removeAll, "DELETE FROM prefs"},
        // IMMEDIATE takes the write lock up front, so a busy file fails here,
        // before any row, and never halfway.
        {&c->begin, "BEGIN IMMEDIATE"},
        {&c->commit, "COMMIT"},
        {&c->rollback, "ROLLBACK"},
    };
    for (const auto& [target, sql] : statements) {
        rc = sqlite3_prepare_v3(c->db, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr);
        if (rc != SQLITE_OK) return fail(rc, ErrorText(c->db, rc));
    }
    sqlite3_busy_timeout(c->db, SqlitePreferenceStore::WriteWaitMs);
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

// The file a store path stands for: itself, or the file its link names.
fs::path FollowLink(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_symlink(file, ec)) return file;
    fs::path target = fs::canonical(file, ec);
    if (ec) {
        const fs::path named = fs::read_symlink(file, ec);
        throw PreferenceStoreError("Cannot open preference store \"" + file.string() +
                                   "\": it is a symbolic link to \"" + named.string() +
                                   "\", which does not exist");
    }
    return target;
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

const char* StorageName(int storage) {
    switch (storage) {
        case SQLITE_INTEGER:
            return "integer";
        case SQLITE_FLOAT:
            return "real";
        case SQLITE_TEXT:
            return "text";
        case SQLITE_BLOB:
            return "blob";
        default:
            return "null";
    }
}

// The entry of a row whose type is `type` and whose value is in `column`.
StoredEntry DecodeEntry(const std::string& type, sqlite3_stmt* stmt, int column) {
    const int storage = sqlite3_column_type(stmt, column);
    StoredEntry entry;
    if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(stmt, column);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            entry.value = static_cast<int>(v);
        else
            entry.kind = "int out of range";
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        entry.value = NarrowToFloat(sqlite3_column_double(stmt, column));
    } else if (type == "float" && storage == SQLITE_NULL) {
        // SQLite keeps a NaN as NULL.
        entry.value = std::numeric_limits<float>::quiet_NaN();
    } else if (type == "string" && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
        entry.value = ColumnBytes(stmt, column);
    } else if (type == "int" || type == "float" || type == "string") {
        entry.kind = type + " holding " + StorageName(storage);
    } else {
        entry.kind = "\"" + type + "\"";
    }
    return entry;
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

int Run(sqlite3_stmt* stmt) {
    StatementReset reset{stmt};
    const int rc = sqlite3_step(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::function<void()>& CommitListener() {
    static std::function<void()> listener;
    return listener;
}

// The commit number at which the crash-test hook kills the process; 0: never.
long KillAtCommitFromEnvironment() {
    const char* text = std::getenv(SqlitePreferenceStore::KillAtWriteVariable);
    if (!text || !*text) return 0;
    long n = 0;
    const char* end = text + std::strlen(text);
    auto [last, ec] = std::from_chars(text, end, n);
    if (ec != std::errc() || last != end || n < 1) {
        Log::Error(std::string(SqlitePreferenceStore::KillAtWriteVariable) +
                   " must be a number from 1 up, not \"" + text + "\"; ignored");
        return 0;
    }
    return n;
}

}  // namespace

void SqlitePreferenceStore::SetCommitListener(std::function<void()> listener) {
    CommitListener() = std::move(listener);
}

std::shared_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& file) {
    const fs::path target = FollowLink(file);
    OpenFailure failure;
    std::unique_ptr<Connection> connection;
    for (int attempt = 1;; ++attempt) {
        failure = OpenFailure();
        connection = TryOpen(target, failure);
        if (connection || !failure.WorthRetrying() || attempt == OpenAttempts) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(OpenRetryPauseMs));
    }
    if (!connection) {
        std::error_code ec;
        const bool present = fs::exists(target, ec);
        if (!present)
            throw PreferenceStoreError("Cannot open preference store \"" + file.string() +
                                       "\": " + failure.reason);
        // Damage that the system cannot read back is a read error.
        if (failure.FileAtFault())
            for (const fs::path& part : {target, WithSuffix(target, "-wal")})
                if (const std::string error = SystemReadError(part); !error.empty()) {
                    failure = {SQLITE_IOERR_READ,
                               "\"" + part.filename().string() + "\" cannot be read (" + error + ")"};
                    break;
                }
        if (!failure.FileAtFault())
            throw PreferenceStoreError("Cannot open preference store \"" + file.string() +
                                       "\": " + failure.reason + "; the file is left as it is");
        fs::path aside = MoveAside(target);
        Log::Error("Preference store \"" + file.string() + "\" could not be read (" + failure.reason +
                   "); moved it to \"" + aside.string() + "\" and started a fresh store");
        OpenFailure second;
        connection = TryOpen(target, second);
        if (!connection)
            throw PreferenceStoreError("Cannot create preference store \"" + file.string() +
                                       "\": " + second.reason);
    }
    std::shared_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file, std::move(connection)));
    store->_killAtCommit = KillAtCommitFromEnvironment();
    return store;
}

std::shared_ptr<SqlitePreferenceStore> SqlitePreferenceStore::OpenInDirectory(const fs::path& directory) {
    return Open(directory / FileName);
}

std::shared_ptr<MemoryPreferenceStore> SqlitePreferenceStore::ReadSnapshot(const fs::path& given) {
    std::error_code ec;
    if (!fs::exists(given, ec)) return std::make_shared<MemoryPreferenceStore>();
    // The WAL lies beside the file a link names.
    const fs::path file = FollowLink(given);

    auto fail = [&](const std::string& reason) {
        return PreferenceStoreError("Cannot read preference store \"" + given.string() + "\": " + reason);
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
    sqlite3_busy_timeout(c.db, OpenWaitMs);
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(c.db, "SELECT key, type, value FROM prefs", -1, &stmt, nullptr);
    if (rc != SQLITE_OK) throw fail(ErrorText(c.db, rc));
    c.select = stmt;
    std::map<std::string, MemoryPreferenceStore::Value> entries;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        StoredEntry entry = DecodeEntry(ColumnBytes(stmt, 1), stmt, 2);
        if (entry.value) entries.emplace(ColumnBytes(stmt, 0), std::move(*entry.value));
    }
    if (rc != SQLITE_DONE) throw fail(ErrorText(c.db, rc));
    return std::make_shared<MemoryPreferenceStore>(std::move(entries));
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path path, std::unique_ptr<Connection> connection)
    : _path(std::move(path)), _connection(std::move(connection)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    std::lock_guard lock(Mutex());
    if (_pending.Empty() || TryWrite(CloseWaitMs)) return;
    Log::Error("Preference store \"" + _path.string() + "\" closed without writing " +
               std::to_string(_pending.Size()) + " changes (" + _failure + "): " + _pending.Describe());
}

std::optional<StoredEntry> SqlitePreferenceStore::ReadStored(const std::string& key) const {
    if (const PendingWrites::Change* change = _pending.Find(key)) {
        if (!*change) return std::nullopt;
        return StoredEntry{**change, {}};
    }
    sqlite3_stmt* stmt = _connection->select;
    StatementReset reset{stmt};
    BindKey(stmt, key);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return DecodeEntry(ColumnBytes(stmt, 0), stmt, 1);
    if (rc != SQLITE_DONE)
        Log::Error("Preference store could not read \"" + key + "\": " + ErrorText(_connection->db, rc));
    return std::nullopt;
}

std::set<std::string> SqlitePreferenceStore::StoredKeysWithPrefix(const std::string& prefix) const {
    std::set<std::string> keys;
    sqlite3_stmt* stmt = _connection->selectPrefix;
    StatementReset reset{stmt};
    BindKey(stmt, prefix);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) keys.insert(ColumnBytes(stmt, 0));
    if (rc != SQLITE_DONE)
        Log::Error("Preference store could not list the keys of \"" + prefix +
                   "\": " + ErrorText(_connection->db, rc));
    _pending.ApplyToKeys(keys, prefix);
    return keys;
}

void SqlitePreferenceStore::Apply(PendingWrites&& unit) {
    _pending.Append(std::move(unit));
    // While behind, a write only tries without waiting: the frame goes on,
    // and Flush() gives the lock its chance.
    TryWrite(_behind ? 0 : WriteWaitMs);
}

bool SqlitePreferenceStore::Flush() {
    std::lock_guard lock(Mutex());
    return TryWrite(WriteWaitMs);
}

bool SqlitePreferenceStore::TryWrite(int waitMs) {
    if (_pending.Empty()) return true;
    sqlite3_busy_timeout(_connection->db, waitMs);
    const int rc = WritePending();
    sqlite3_busy_timeout(_connection->db, WriteWaitMs);
    if (rc == SQLITE_OK) {
        if (_behind)
            Log::Info("Preference store \"" + _path.string() + "\" is written again; saved " +
                      std::to_string(_pending.Size()) + " changes kept in memory");
        _pending = PendingWrites();
        _behind = false;
        return true;
    }
    if (!_behind)
        Log::Error("Preference store \"" + _path.string() + "\" cannot be written now (" + _failure +
                   "); keeping changes in memory and trying again");
    _behind = true;
    return false;
}

int SqlitePreferenceStore::WritePending() {
    Connection& c = *_connection;
    int rc = Run(c.begin);
    if (rc == SQLITE_OK && _pending.ClearsAll()) rc = Run(c.removeAll);
    for (auto it = _pending.Changes().begin(); rc == SQLITE_OK && it != _pending.Changes().end(); ++it) {
        const auto& [key, change] = *it;
        sqlite3_stmt* stmt = change ? c.upsert : c.remove;
        StatementReset reset{stmt};
        BindKey(stmt, key);
        if (change) {
            sqlite3_bind_text(stmt, 2, TypeName(*change), -1, SQLITE_STATIC);
            if (const int* i = std::get_if<int>(&*change))
                rc = sqlite3_bind_int64(stmt, 3, *i);
            else if (const float* f = std::get_if<float>(&*change))
                // float -> double is exact, so the value reads back bit for bit (NaN stays NaN).
                rc = sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
            else {
                const std::string& s = std::get<std::string>(*change);
                rc = sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        }
    }
    if (rc == SQLITE_OK) {
        if (++_commits == _killAtCommit) std::raise(SIGKILL);
        rc = Run(c.commit);
        if (rc == SQLITE_OK && CommitListener()) CommitListener()();
    }
    if (rc != SQLITE_OK) {
        _failure = ErrorText(c.db, rc);
        if (!sqlite3_get_autocommit(c.db)) Run(c.rollback);
    }
    return rc;
}

}  // namespace Platform
