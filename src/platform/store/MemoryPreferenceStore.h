#pragma once

#include <map>
#include <string>

#include "platform/store/TransactionalPreferenceStore.h"

namespace Platform {

// Keeps entries in memory only: for tests, tools, and the time before the app
// opens its store file. A transaction's writes are applied when the outermost
// one ends (reads see them before).
class MemoryPreferenceStore : public TransactionalPreferenceStore {
public:
    using Value = PreferenceValue;

    explicit MemoryPreferenceStore(std::map<std::string, Value> entries = {})
        : _entries(std::move(entries)) {}

    // A copy of every applied entry, ordered by key (an open transaction's
    // writes are not among them yet).
    std::map<std::string, Value> Entries() const;

private:
    std::optional<StoredEntry> ReadStored(const std::string& key) const override;
    std::set<std::string> StoredKeysWithPrefix(const std::string& prefix) const override;
    void Apply(PendingWrites&& unit) override;

    std::map<std::string, Value> _entries;
};

}  // namespace Platform
