/*
 * Serves reads from one ordered map, which changes after construction only when a finished unit
 * reaches Apply.
 */
#include "platform/store/MemoryPreferenceStore.h"

namespace Platform {

std::optional<StoredEntry> MemoryPreferenceStore::ReadStored(const std::string& key) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    return StoredEntry{it->second, {}};
}

std::set<std::string> MemoryPreferenceStore::StoredKeysWithPrefix(const std::string& prefix) const {
    std::set<std::string> keys;
    // Keys sharing a prefix are adjacent in map order, so the walk can stop at the first mismatch.
    // An empty prefix gives every key.
    for (auto it = _entries.lower_bound(prefix); it != _entries.end() && it->first.starts_with(prefix); ++it)
        keys.insert(it->first);
    return keys;
}

void MemoryPreferenceStore::Apply(PendingWrites&& unit) {
    // Clearing comes first because the unit's changes were made after its "delete everything".
    if (unit.ClearsAll()) _entries.clear();
    for (const auto& [key, change] : unit.Changes()) {
        if (change)
            _entries[key] = *change;
        else
            _entries.erase(key);
    }
}

std::map<std::string, MemoryPreferenceStore::Value> MemoryPreferenceStore::Entries() const {
    std::lock_guard lock(Mutex());
    return _entries;
}

}  // namespace Platform
