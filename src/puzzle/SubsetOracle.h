#pragma once

#include <cstdint>
#include <vector>

namespace Game::PuzzleGenerator {

// Order-free answers about a list of numbers: which values each subset of the
// list can be combined into, and from those whether the whole list reaches a
// target and how near it can get. Exact, not approximate: the ordered search
// only lets an earlier number divide a later one, and a combined value always
// sits behind every number still untouched, so a subset's division rule is
// fixed by its shape alone:
//   two untouched numbers   - the earlier divides the later;
//   untouched and combined  - only the untouched one divides;
//   two combined values     - either way round (either can be made first).
// With that rule the values of the whole list are exactly the results of the
// ordered search's full combinations.
class SubsetOracle {
public:
    static constexpr int MaxNumbers = 6;

    // Starts over for these numbers (1..MaxNumbers).
    void Reset(const int32_t* numbers, int count);

    // Whether some full combination equals target.
    bool Reaches(int32_t target);
    // The least |result - target| over all full combinations.
    int64_t MinDistance(int32_t target);

    static SubsetOracle& ForThisThread();

private:
    struct Range {
        uint32_t offset = 0;  // values of the subset, in _values
        uint32_t size = 0;
        uint32_t slots = 0;  // its hash set, in _slots
        uint32_t slotMask = 0;
        bool hasEmptyMarker = false;  // the set holds the value that marks a free slot
        bool ready = false;
    };

    void Materialize(uint32_t mask);
    // Calls out(v) for every value one operation makes of a value of subset a
    // and a value of subset b (both materialised), with the division rule of
    // their shapes.
    template <class Out>
    void CombinePair(uint32_t a, uint32_t b, Out&& out) const;
    bool ReachesMask(uint32_t mask, int32_t target);
    bool ReachesSplit(uint32_t small, uint32_t large, int32_t target);
    bool Contains(uint32_t mask, int32_t value) const;
    bool Insert(Range& range, int32_t value);

    int _count = 0;
    int32_t _numbers[MaxNumbers] = {};
    bool _noWrap = false;  // no subset value can leave the 32-bit range
    Range _ranges[1 << MaxNumbers];
    std::vector<int32_t> _values;
    std::vector<int32_t> _slots;
};

}  // namespace Game::PuzzleGenerator
