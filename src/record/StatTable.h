#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "record/StatVariable.h"

namespace Essentials::Utilities {

// Stats by key, kept in the order they were added (the order saves walk).
class StatTable {
public:
    // Adds a stat under its own key; a key can be added once only.
    template <typename S, typename... A>
    S& Add(A&&... args) {
        auto stat = std::make_unique<S>(std::forward<A>(args)...);
        S& ref = *stat;
        Insert(std::move(stat));
        return ref;
    }

    // The stat under `key`; a key outside the table is a programming error
    // (std::out_of_range), nothing is created on demand.
    StatVariable& operator[](std::string_view key) const;
    // The same as its type; std::bad_cast when the stat has another type.
    template <typename S>
    S& Get(std::string_view key) const {
        return dynamic_cast<S&>((*this)[key]);
    }
    bool Contains(std::string_view key) const { return _byKey.find(key) != _byKey.end(); }

    std::size_t Count() const { return _ordered.size(); }
    std::vector<std::string> Keys() const;
    auto begin() const { return _ordered.begin(); }
    auto end() const { return _ordered.end(); }

private:
    void Insert(std::unique_ptr<StatVariable> stat);

    std::vector<std::unique_ptr<StatVariable>> _ordered;
    std::map<std::string, StatVariable*, std::less<>> _byKey;
};

}  // namespace Essentials::Utilities
