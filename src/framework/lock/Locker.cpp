/*
 * Keeps the holder ids in a list without duplicates and raises the event only when a Lock call
 * makes that list non-empty or empty again.
 */
#include "framework/lock/Locker.h"

#include <algorithm>

namespace Generics::Utility::Lock {

bool Locker::IsHeldBy(std::string_view id) const {
    return std::find(_prohibitors.begin(), _prohibitors.end(), id) != _prohibitors.end();
}

void Locker::Lock(bool value, std::string_view id) {
    auto it = std::find(_prohibitors.begin(), _prohibitors.end(), id);
    if (value) {
        if (it != _prohibitors.end()) return;
        _prohibitors.emplace_back(id);
        // Raised after the list has changed, so a handler that asks IsLocked() sees the new state.
        // A second holder raises nothing.
        if (_prohibitors.size() == 1) StatusChanged.Raise(true);
    } else {
        if (it == _prohibitors.end()) return;
        _prohibitors.erase(it);
        if (_prohibitors.empty()) StatusChanged.Raise(false);
    }
}

void Locker::Clear() {
    _prohibitors.clear();
    StatusChanged.Raise(false);
}

}  // namespace Generics::Utility::Lock
