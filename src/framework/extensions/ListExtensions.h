#pragma once

#include <cstddef>
#include <utility>

namespace Essentials::Extensions {

class ListExtensions {
public:
    // In-place shuffle drawing Next(n) for n = count .. 2 and swapping the drawn
    // element with the last unshuffled one. Level generation depends on this
    // exact order of draws and swaps. Returns the same list.
    template <typename List, typename Random>
    static List& Shuffle(List& list, Random& rand) {
        using std::swap;
        auto n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = rand.Next(n);
            --n;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
        return list;
    }
};

}  // namespace Essentials::Extensions
