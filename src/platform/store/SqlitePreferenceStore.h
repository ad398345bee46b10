#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// The desktop preference store: one SQLite file, table
// prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value) with type "int",
// "float" or "string". WAL journal; every write is its own committed
// statement, so a killed process loses nothing already written.
class SqlitePreferenceStore : public PreferenceStore {
public:
    static constexpr const char* FileName = "prefs.sqlite3";

    // Opens or creates the store file. A file that cannot be opened or read is
    // moved aside as "<file>.damaged-<UTC timestamp>" (its WAL with it), an
    // error is logged and a fresh store takes its place. Throws
    // PreferenceStoreError when no store can be made there at all, or when the
    // file is busy in another process (that file is not damaged, so it stays).
    static std::shared_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);
    static std::shared_ptr<SqlitePreferenceStore> OpenInDirectory(const std::filesystem::path& directory);

    // Every entry of a store file, read without creating or changing anything
    // on disk (no journal files either). A missing file gives an empty store.
    // Throws PreferenceStoreError when the file exists but cannot be read.
    static std::shared_ptr<MemoryPreferenceStore> ReadSnapshot(const std::filesystem::path& file);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    int GetInt(const std::string& key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    struct Connection;

private:
    SqlitePreferenceStore(std::filesystem::path path, std::unique_ptr<Connection> connection);

    // Looks the key up; on a row calls read(type, statement) while the row is current.
    template <typename Read>
    void Find(const std::string& key, Read&& read) const;
    template <typename Bind>
    void Write(const std::string& key, const char* type, Bind&& bind);
    void RunKeyStatement(sqlite3_stmt* statement, const std::string& key, const char* action);

    std::filesystem::path _path;
    std::unique_ptr<Connection> _connection;
    mutable std::mutex _mutex;
};

}  // namespace Platform
