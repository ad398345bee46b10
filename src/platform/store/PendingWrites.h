#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/store/PreferenceStore.h"

namespace Platform {

// Changes not yet applied to the entries below them: the net effect of a run
// of writes, one change per key (a value, or deleted), after an optional
// "delete everything".
class PendingWrites {
public:
    // nullopt: the key is deleted.
    using Change = std::optional<PreferenceValue>;

    void Set(const std::string& key, PreferenceValue value);
    void Delete(const std::string& key);
    void DeleteAll();

    // Later changes on top of these ones.
    void Append(PendingWrites&& later);

    // What these changes say of a key: nullptr when they say nothing (the
    // entries below decide), else the change (nullopt: absent).
    const Change* Find(const std::string& key) const;

    bool Empty() const { return !_clearsAll && _changes.empty(); }
    bool ClearsAll() const { return _clearsAll; }
    const std::map<std::string, Change>& Changes() const { return _changes; }
    // The number of keys changed, plus one for a "delete everything".
    size_t Size() const { return _changes.size() + (_clearsAll ? 1 : 0); }
    // Keys (of entries below) as these changes leave them, for the ones with prefix.
    void ApplyToKeys(std::set<std::string>& keys, const std::string& prefix) const;
    // The changed keys, for a log line: "Coin, Level" (with "all entries deleted" first).
    std::string Describe() const;

private:
    std::map<std::string, Change> _changes;
    bool _clearsAll = false;
};

}  // namespace Platform
