/*
 * Owns the stats in insertion order and indexes them by key through plain pointers into the same
 * objects.
 */
#include "record/StatTable.h"

#include <stdexcept>

namespace Essentials::Utilities {

StatVariable& StatTable::operator[](std::string_view key) const {
    auto it = _byKey.find(key);
    if (it == _byKey.end())
        throw std::out_of_range("The given key '" + std::string(key) +
                                "' was not present in the dictionary.");
    return *it->second;
}

void StatTable::Insert(std::unique_ptr<StatVariable> stat) {
    // Checked before either container changes, so a duplicate key leaves the table as it was.
    if (Contains(stat->Key()))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + stat->Key());
    // The index entry is made before the move empties `stat`; the object itself does not move, so
    // the pointer stays valid.
    _byKey.emplace(stat->Key(), stat.get());
    _ordered.push_back(std::move(stat));
}

std::vector<std::string> StatTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_ordered.size());
    for (const auto& stat : _ordered) keys.push_back(stat->Key());
    return keys;
}

}  // namespace Essentials::Utilities
