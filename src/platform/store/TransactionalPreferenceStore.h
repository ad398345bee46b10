#pragma once

#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/store/PendingWrites.h"
#include "platform/store/PreferenceStore.h"

namespace Platform {

// What a store holds under a key: a value of one of the three types, or an
// entry that is none of them (written by hand or by another program), with
// what it is for the log ("int holding text", "\"bool\"").
struct StoredEntry {
    std::optional<PreferenceValue> value;
    std::string kind;

    std::string Kind() const;
};

// The rules every store shares: typed reads with the default rule (an entry
// of another type is logged once per key), and writes collected per unit.
// Inside a transaction writes wait in memory, where reads see them; the
// outermost end hands the whole unit to Apply, or drops it when abandoned.
class TransactionalPreferenceStore : public PreferenceStore {
public:
    int GetInt(const std::string& key, int defaultValue = 0) const final;
    void SetInt(const std::string& key, int value) final;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const final;
    void SetFloat(const std::string& key, float value) final;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const final;
    void SetString(const std::string& key, const std::string& value) final;

    bool HasKey(const std::string& key) const final;
    std::vector<std::string> KeysWithPrefix(const std::string& prefix) const final;
    void DeleteKey(const std::string& key) final;
    void DeleteAll() final;

protected:
    // The entry under key as applied so far; nullopt when there is none.
    // Called with Mutex() held.
    virtual std::optional<StoredEntry> ReadStored(const std::string& key) const = 0;
    // The applied keys that start with prefix. Called with Mutex() held.
    virtual std::set<std::string> StoredKeysWithPrefix(const std::string& prefix) const = 0;
    // One finished unit: a write outside a transaction or an outermost
    // transaction. Called with Mutex() held.
    virtual void Apply(PendingWrites&& unit) = 0;

    std::mutex& Mutex() const { return _mutex; }

private:
    void BeginTransaction() final;
    void EndTransaction(bool abandoned) final;

    std::optional<StoredEntry> Read(const std::string& key) const;
    template <typename T>
    T Get(const std::string& key, T defaultValue, const char* expected) const;
    template <typename Change>
    void Write(Change&& change);

    mutable std::mutex _mutex;
    PendingWrites _open;
    int _depth = 0;
    bool _abandoned = false;
    mutable std::set<std::string> _reportedKeys;
};

}  // namespace Platform
