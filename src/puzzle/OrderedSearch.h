#pragma once

#include <cstdint>
#include <string>

namespace Game::PuzzleGenerator {

// The pair-by-pair search of the solver without its costs: fixed arrays on the
// stack, no strings until a leaf is found, the last two numbers checked in
// place without a division, an operation skipped when it repeats an earlier
// result of the same pair (same list, same outcome), and a table of ordered
// four-number states already known to miss the goal. It visits pairs and
// operations in exactly the order of the plain search and stops at the first
// full combination whose result is a goal value.
class OrderedSearch {
public:
    static constexpr int MaxNumbers = 6;

    enum class Outcome { Found, NotFound, OutOfBudget };

    struct Step {
        int32_t left;
        char sign;
        int32_t right;
    };

    OrderedSearch();
    ~OrderedSearch();
    OrderedSearch(const OrderedSearch&) = delete;
    OrderedSearch& operator=(const OrderedSearch&) = delete;

    // Searches numbers (1..MaxNumbers of them) for the first combination, in
    // search order, whose result equals goalA or goalB (values outside the
    // 32-bit range never match). budget bounds the states visited (0: no bound).
    // Asked again what its last run found, it answers at once: a level is
    // proved reachable and then asked for its solution, the same search twice.
    Outcome Run(const int32_t* numbers, int count, int64_t goalA, int64_t goalB, int64_t budget = 0);

    // Goes on with a run that ran out of budget, from where it stopped (the
    // states it settled stay settled). budget as for Run.
    Outcome Resume(int64_t budget = 0);

    // After Found: the steps "b op c_" of that combination and its result.
    std::string Expression() const;
    int32_t Result() const { return _result; }

    // One search per thread, reused between calls so that searching allocates nothing.
    static OrderedSearch& ForThisThread();

private:
    template <bool TwoGoals>
    bool Start(bool resume);
    template <int N, bool TwoGoals>
    bool Visit(const int32_t* items, bool resume);
    struct PairResults;
    template <bool TwoGoals>
    bool VisitTriple(int32_t p, int32_t q, int32_t r, const PairResults& pq);
    template <int N, bool TwoGoals>
    bool VisitMany(const int32_t* items, bool resume);
    template <bool TwoGoals>
    bool Hits(int32_t b, int32_t c) const;
    void RecordLeaf(int32_t b, int32_t c);
    bool Match(int32_t value) const { return value == _goal[0] || value == _goal[1]; }
    bool SpendOne(int level);
    Outcome Finish(bool found);

    struct FailTable;

    int _count = 0;
    int32_t _numbers[MaxNumbers] = {};
    // The goal values (the same twice when there is one).
    int32_t _goal[2] = {};
    Outcome _outcome = Outcome::NotFound;
    int64_t _budget = 0;
    bool _limited = false;
    bool _outOfBudget = false;
    // Where a run out of budget stopped: the level whose state was not entered,
    // and the branch (pair x 4 + operation) each level above it was in.
    int _stopLevel = 0;
    int _resumeBranch[MaxNumbers + 1] = {};
    int32_t _result = 0;
    Step _steps[MaxNumbers + 1] = {};
    FailTable* _failed;
};

}  // namespace Game::PuzzleGenerator
