#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A list of texts kept as data (lines of a screen, lines to pick from in turn).
struct StringArraysSO {
    std::vector<std::string> Items;

    // The item at `index`, counted round the list; null when the list is empty.
    const std::string* At(std::size_t index) const {
        return Items.empty() ? nullptr : &Items[index % Items.size()];
    }
};
