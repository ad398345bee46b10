/*
 * Folds a run of writes into its net effect, so a store replays at most one change per key after
 * an optional clear.
 */
#include "platform/store/PendingWrites.h"

namespace Platform {

void PendingWrites::Set(const std::string& key, PreferenceValue value) {
    _changes[key] = std::move(value);
}

void PendingWrites::Delete(const std::string& key) {
    // The deletion is recorded rather than dropped from the map, since an entry below may still
    // hold the key.
    _changes[key] = std::nullopt;
}

void PendingWrites::DeleteAll() {
    _changes.clear();
    _clearsAll = true;
}

void PendingWrites::Append(PendingWrites&& later) {
    // A later clear voids everything gathered here, so it runs before the merge: Coin=1, then a
    // clear and Level=2, leaves the clear and Level=2.
    if (later._clearsAll) DeleteAll();
    for (auto& [key, change] : later._changes) _changes[key] = std::move(change);
    later = PendingWrites();
}

const PendingWrites::Change* PendingWrites::Find(const std::string& key) const {
    // Static, so the pointer handed out for a cleared key outlives the call.
    static const Change absent;
    auto it = _changes.find(key);
    if (it != _changes.end()) return &it->second;
    return _clearsAll ? &absent : nullptr;
}

std::string PendingWrites::Describe() const {
    std::string text = _clearsAll ? "all entries deleted" : "";
    for (const auto& [key, change] : _changes) {
        if (!text.empty()) text += ", ";
        text += key;
    }
    return text;
}

void PendingWrites::ApplyToKeys(std::set<std::string>& keys, const std::string& prefix) const {
    if (_clearsAll) keys.clear();
    for (auto it = _changes.lower_bound(prefix); it != _changes.end() && it->first.starts_with(prefix);
         ++it) {
        if (it->second)
            keys.insert(it->first);
        else
            keys.erase(it->first);
    }
}

}  // namespace Platform
