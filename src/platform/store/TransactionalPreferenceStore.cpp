/*
 * Turns typed preference calls into lookups and units of writes for a derived store. Public calls
 * lock the one mutex, then use private helpers and virtual hooks that rely on it being held. Those
 * must not call a public method again, as the mutex is not recursive. Reads look in the open unit
 * before the applied entries; writes go into that unit while a transaction is open and straight to
 * Apply otherwise.
 */
#include "platform/store/TransactionalPreferenceStore.h"

#include "platform/log/Log.h"

namespace Platform {

std::string StoredEntry::Kind() const {
    return value ? TypeName(*value) : kind;
}

std::optional<StoredEntry> TransactionalPreferenceStore::Read(const std::string& key) const {
    if (const PendingWrites::Change* change = _open.Find(key)) {
        // A change without a value is a delete that has not been applied yet. It must hide the
        // stored entry, so the search ends here instead of going on to ReadStored.
        if (!*change) return std::nullopt;
        return StoredEntry{**change, {}};
    }
    return ReadStored(key);
}

template <typename T>
T TransactionalPreferenceStore::Get(const std::string& key, T defaultValue, const char* expected) const {
    std::lock_guard lock(_mutex);
    const std::optional<StoredEntry> entry = Read(key);
    if (!entry) return defaultValue;
    if (entry->value)
        if (const T* value = std::get_if<T>(&*entry->value)) return *value;
    // Someone else wrote this entry, or the game reads it as another type:
    // worth one line, as the player silently gets the default.
    if (_reportedKeys.insert(key).second)
        Log::Error("Preference store entry \"" + key + "\" is stored as " + entry->Kind() + ", expected " +
                   expected + "; the default is used");
    return defaultValue;
}

int TransactionalPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return Get<int>(key, defaultValue, "int");
}

float TransactionalPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return Get<float>(key, defaultValue, "float");
}

std::string TransactionalPreferenceStore::GetString(const std::string& key,
                                                    const std::string& defaultValue) const {
    return Get<std::string>(key, defaultValue, "string");
}

bool TransactionalPreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return Read(key).has_value();
}

std::vector<std::string> TransactionalPreferenceStore::KeysWithPrefix(const std::string& prefix) const {
    std::lock_guard lock(_mutex);
    std::set<std::string> keys = StoredKeysWithPrefix(prefix);
    // Adjusts the applied keys by what the open unit sets or deletes, so the list agrees with
    // HasKey inside a transaction.
    _open.ApplyToKeys(keys, prefix);
    return {keys.begin(), keys.end()};
}

template <typename Change>
void TransactionalPreferenceStore::Write(Change&& change) {
    std::lock_guard lock(_mutex);
    if (_depth > 0) {
        // Runs with the mutex held, so the change may touch only the unit it is given.
        change(_open);
        return;
    }
    PendingWrites unit;
    change(unit);
    Apply(std::move(unit));
}

void TransactionalPreferenceStore::SetInt(const std::string& key, int value) {
    Write([&](PendingWrites& w) { w.Set(key, value); });
}

void TransactionalPreferenceStore::SetFloat(const std::string& key, float value) {
    Write([&](PendingWrites& w) { w.Set(key, value); });
}

void TransactionalPreferenceStore::SetString(const std::string& key, const std::string& value) {
    Write([&](PendingWrites& w) { w.Set(key, value); });
}

void TransactionalPreferenceStore::DeleteKey(const std::string& key) {
    Write([&](PendingWrites& w) { w.Delete(key); });
}

void TransactionalPreferenceStore::DeleteAll() {
    Write([](PendingWrites& w) { w.DeleteAll(); });
}

void TransactionalPreferenceStore::BeginTransaction() {
    std::lock_guard lock(_mutex);
    ++_depth;
}

void TransactionalPreferenceStore::EndTransaction(bool abandoned) {
    std::lock_guard lock(_mutex);
    // One abandoned level spoils the whole nest. If the inner of two transactions is abandoned,
    // depth goes from 2 to 1 and the flag stays set, so the outer end drops all changes even when
    // it ends normally.
    _abandoned = _abandoned || abandoned;
    if (--_depth > 0) return;
    PendingWrites unit = std::move(_open);
    // A moved-from object has no promised content, so the next transaction gets a new, empty unit.
    _open = PendingWrites();
    if (_abandoned) {
        _abandoned = false;
        if (!unit.Empty())
            Log::Error("Preference store transaction left by an exception; dropped its changes: " +
                       unit.Describe());
        return;
    }
    if (!unit.Empty()) Apply(std::move(unit));
}

}  // namespace Platform
