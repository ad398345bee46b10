#include "puzzle/OrderedSearch.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "puzzle/Int32Math.h"

namespace Game::PuzzleGenerator {

namespace {

// b / c when exact; most pairs are ruled out before dividing.
inline bool Quotient(int32_t b, int32_t c, int32_t& q) {
    if (c == 0) return false;
    const uint32_t ub = b < 0 ? 0u - static_cast<uint32_t>(b) : static_cast<uint32_t>(b);
    const uint32_t uc = c < 0 ? 0u - static_cast<uint32_t>(c) : static_cast<uint32_t>(c);
    if (ub < uc) {
        if (b != 0) return false;
        q = 0;
        return true;
    }
    if ((b == INT32_MIN && c == -1) || ub % uc != 0) return false;
    q = b / c;
    return true;
}

}  // namespace

// The results of one pair in search order, with the steps that write them.
struct OrderedSearch::PairResults {
    int32_t b, c;
    int32_t value[4];
    int count;

    static PairResults Of(int32_t b, int32_t c) {
        using namespace Int32Math;
        PairResults r;
        r.b = b;
        r.c = c;
        r.value[0] = Add(b, c);
        r.value[1] = AbsDiff(b, c);
        r.value[2] = Mul(b, c);
        r.count = Quotient(b, c, r.value[3]) ? 4 : 3;
        return r;
    }

    Step StepOf(int op) const {
        switch (op) {
            case 0:
                return {b, '+', c};
            case 1:
                return b >= c ? Step{b, '-', c} : Step{c, '-', b};
            case 2:
                return {b, 'x', c};
            default:
                return {b, '/', c};
        }
    }
};

// Ordered four-number states that missed the goal during the current run. The
// same state is reached along many paths ((a+b)+c and (a+c)+b, a*b and a+b
// when equal, ...); its subtree is then skipped. Entries of earlier runs are
// told apart by a stamp, so a run starts without clearing anything.
struct OrderedSearch::FailTable {
    static constexpr uint32_t Capacity = 1u << 12;
    static constexpr uint32_t Probes = 4;

    struct Entry {
        uint32_t stamp;  // 0 is empty
        int32_t v[4];
    };

    Entry entries[Capacity];
    uint32_t stamp = 0;

    FailTable() { std::memset(entries, 0, sizeof(entries)); }

    void NextRun() {
        if (++stamp == 0) {
            std::memset(entries, 0, sizeof(entries));
            stamp = 1;
        }
    }

    static uint32_t Hash(const int32_t* v) {
        uint64_t h = 0x9E3779B97F4A7C15ull;
        for (int i = 0; i < 4; ++i) {
            h ^= static_cast<uint32_t>(v[i]);
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 29;
        }
        return static_cast<uint32_t>(h >> 32);
    }

    bool Contains(const int32_t* v) const {
        uint32_t slot = Hash(v) & (Capacity - 1);
        for (uint32_t probe = 0; probe < Probes; ++probe, slot = (slot + 1) & (Capacity - 1)) {
            const Entry& e = entries[slot];
            if (e.stamp != stamp) return false;  // a free slot ends the chain
            if (e.v[0] == v[0] && e.v[1] == v[1] && e.v[2] == v[2] && e.v[3] == v[3]) return true;
        }
        return false;
    }

    void Insert(const int32_t* v) {
        uint32_t slot = Hash(v) & (Capacity - 1);
        for (uint32_t probe = 0; probe < Probes; ++probe, slot = (slot + 1) & (Capacity - 1)) {
            Entry& e = entries[slot];
            if (e.stamp != stamp) {
                e.stamp = stamp;
                std::memcpy(e.v, v, sizeof(e.v));
                return;
            }
        }
        // A full neighbourhood only costs a repeated subtree later.
    }
};

OrderedSearch::OrderedSearch() : _failed(new FailTable) {}

OrderedSearch::~OrderedSearch() {
    delete _failed;
}

OrderedSearch& OrderedSearch::ForThisThread() {
    thread_local OrderedSearch search;
    return search;
}

// Whether some operation on the last two numbers (b before c) gives a goal.
// b / c = g exactly is b = g * c in 64 bits, so no division is needed.
template <bool TwoGoals>
inline bool OrderedSearch::Hits(int32_t b, int32_t c) const {
    using namespace Int32Math;
    // One branch instead of four: most leaves miss.
    const int32_t sum = Add(b, c), diff = AbsDiff(b, c), product = Mul(b, c);
    const int32_t g = _goal[0];
    bool hit = (sum == g) | (diff == g) | (product == g) | ((c != 0) & (static_cast<int64_t>(g) * c == b));
    if constexpr (TwoGoals) {
        const int32_t h = _goal[1];
        hit |= (sum == h) | (diff == h) | (product == h) | ((c != 0) & (static_cast<int64_t>(h) * c == b));
    }
    return hit;
}

// The first operation, in search order, that hits; called once per run.
void OrderedSearch::RecordLeaf(int32_t b, int32_t c) {
    using namespace Int32Math;
    int32_t r = Add(b, c);
    if (Match(r)) {
        _steps[2] = {b, '+', c};
    } else if (r = AbsDiff(b, c); Match(r)) {
        _steps[2] = b >= c ? Step{b, '-', c} : Step{c, '-', b};
    } else if (r = Mul(b, c); Match(r)) {
        _steps[2] = {b, 'x', c};
    } else {
        Quotient(b, c, r);
        _steps[2] = {b, '/', c};
    }
    _result = r;
}

// Counts one state against the budget; false once the budget is spent.
inline bool OrderedSearch::SpendOne(int level) {
    if (_limited && --_budget < 0) {
        _outOfBudget = true;
        _stopLevel = level;
        return false;
    }
    return true;
}

template <int N, bool TwoGoals>
bool OrderedSearch::Visit(const int32_t* items, bool resume) {
    if constexpr (N == 2) {
        if (!Hits<TwoGoals>(items[0], items[1])) return false;
        RecordLeaf(items[0], items[1]);
        return true;
    } else if constexpr (N == 3) {
        // A triple is only ever resumed from its start.
        return VisitTriple<TwoGoals>(items[0], items[1], items[2], PairResults::Of(items[0], items[1]));
    } else {
        return VisitMany<N, TwoGoals>(items, resume);
    }
}

// Three numbers [p, q, r]: every pair's results meet the remaining number at
// the leaf right here. The results of (p, q) come precomputed, since a
// four-number state shares them between the lists it makes from one pair.
template <bool TwoGoals>
bool OrderedSearch::VisitTriple(int32_t p, int32_t q, int32_t r, const PairResults& pq) {
    using namespace Int32Math;
    if (!SpendOne(3)) return false;
    for (int op = 0; op < pq.count; ++op) {
        if (Hits<TwoGoals>(r, pq.value[op])) {
            _steps[3] = pq.StepOf(op);
            RecordLeaf(r, pq.value[op]);
            return true;
        }
    }
    const int32_t pairs[2][3] = {{p, r, q}, {q, r, p}};
    for (const auto& pair : pairs) {
        const int32_t b = pair[0];
        const int32_t c = pair[1];
        const int32_t rest = pair[2];
        const int32_t sum = Add(b, c);
        if (Hits<TwoGoals>(rest, sum)) {
            _steps[3] = {b, '+', c};
            RecordLeaf(rest, sum);
            return true;
        }
        const int32_t diff = AbsDiff(b, c);
        if (Hits<TwoGoals>(rest, diff)) {
            _steps[3] = b >= c ? Step{b, '-', c} : Step{c, '-', b};
            RecordLeaf(rest, diff);
            return true;
        }
        const int32_t product = Mul(b, c);
        if (Hits<TwoGoals>(rest, product)) {
            _steps[3] = {b, 'x', c};
            RecordLeaf(rest, product);
            return true;
        }
        int32_t quotient;
        if (Quotient(b, c, quotient) && Hits<TwoGoals>(rest, quotient)) {
            _steps[3] = {b, '/', c};
            RecordLeaf(rest, quotient);
            return true;
        }
    }
    return false;
}

template <int N, bool TwoGoals>
bool OrderedSearch::VisitMany(const int32_t* items, bool resume) {
    using namespace Int32Math;
    constexpr bool Remembered = N == 4;
    if constexpr (Remembered) {
        if (_failed->Contains(items)) return false;
    }
    if (resume && _stopLevel == N) resume = false;  // this state was never entered
    if (!resume && !SpendOne(N)) return false;
    const int start = resume ? _resumeBranch[N] : 0;

    int32_t next[N - 1];
    PairResults rest;  // with four numbers: the results of the two left over
    int branch = 0;
    // Tries one operation's list; false when the caller must return false too.
    auto tryChild = [&](int32_t value, const Step& step, bool& found) {
        const int here = branch++;
        if (here < start) return true;
        next[N - 2] = value;
        bool hit;
        if constexpr (N == 4) {
            hit = VisitTriple<TwoGoals>(next[0], next[1], value, rest);
        } else {
            hit = Visit<N - 1, TwoGoals>(next, resume && here == start);
        }
        if (hit) {
            _steps[N] = step;
            found = true;
            return false;
        }
        if (_outOfBudget) {
            _resumeBranch[N] = here;
            return false;
        }
        return true;
    };
    for (int i = 0; i < N - 1; ++i) {
        for (int j = i + 1; j < N; ++j) {
            if (branch + 3 < start) {
                branch += 4;
                continue;
            }
            int k = 0;
            for (int m = 0; m < N; ++m)
                if (m != i && m != j) next[k++] = items[m];
            if constexpr (N == 4) rest = PairResults::Of(next[0], next[1]);
            const int32_t b = items[i];
            const int32_t c = items[j];
            bool found = false;

            const int32_t sum = Add(b, c);
            if (!tryChild(sum, {b, '+', c}, found)) return found;

            // An operation repeating an earlier result of the pair gives the same
            // list, which has just failed.
            const int32_t diff = AbsDiff(b, c);
            if (diff == sum) {
                ++branch;
            } else if (!tryChild(diff, b >= c ? Step{b, '-', c} : Step{c, '-', b}, found)) {
                return found;
            }

            const int32_t product = Mul(b, c);
            if (product == sum || product == diff) {
                ++branch;
            } else if (!tryChild(product, {b, 'x', c}, found)) {
                return found;
            }

            int32_t q;
            if (!Quotient(b, c, q) || q == sum || q == diff || q == product) {
                ++branch;
            } else if (!tryChild(q, {b, '/', c}, found)) {
                return found;
            }
        }
    }
    if constexpr (Remembered) _failed->Insert(items);
    return false;
}

template <bool TwoGoals>
bool OrderedSearch::Start(bool resume) {
    switch (_count) {
        case 2:
            return Visit<2, TwoGoals>(_numbers, resume);
        case 3:
            return Visit<3, TwoGoals>(_numbers, resume);
        case 4:
            return Visit<4, TwoGoals>(_numbers, resume);
        case 5:
            return Visit<5, TwoGoals>(_numbers, resume);
        default:
            return Visit<6, TwoGoals>(_numbers, resume);
    }
}

OrderedSearch::Outcome OrderedSearch::Finish(bool found) {
    _outcome = found ? Outcome::Found : _outOfBudget ? Outcome::OutOfBudget : Outcome::NotFound;
    return _outcome;
}

OrderedSearch::Outcome OrderedSearch::Run(const int32_t* numbers, int count, int64_t goalA, int64_t goalB,
                                          int64_t budget) {
    const bool aFits = goalA >= INT32_MIN && goalA <= INT32_MAX;
    const bool bFits = goalB >= INT32_MIN && goalB <= INT32_MAX;
    if (count < 1 || count > MaxNumbers || (!aFits && !bFits)) {
        _outOfBudget = false;
        return Finish(false);
    }
    const int32_t goal0 = static_cast<int32_t>(aFits ? goalA : goalB);
    const int32_t goal1 = static_cast<int32_t>(bFits ? goalB : goalA);

    // The list just proved reachable is asked about again for its solution.
    if (_outcome == Outcome::Found && _count == count && std::equal(numbers, numbers + count, _numbers) &&
        _goal[0] == goal0 && _goal[1] == goal1)
        return _outcome;

    _count = count;
    std::copy(numbers, numbers + count, _numbers);
    _goal[0] = goal0;
    _goal[1] = goal1;
    _budget = budget;
    _limited = budget > 0;
    _outOfBudget = false;
    _failed->NextRun();
    if (count == 1) {
        _result = numbers[0];
        return Finish(Match(numbers[0]));
    }
    return Finish(goal0 == goal1 ? Start<false>(false) : Start<true>(false));
}

OrderedSearch::Outcome OrderedSearch::Resume(int64_t budget) {
    if (_outcome != Outcome::OutOfBudget) return _outcome;
    _budget = budget;
    _limited = budget > 0;
    _outOfBudget = false;
    return Finish(_goal[0] == _goal[1] ? Start<false>(true) : Start<true>(true));
}

std::string OrderedSearch::Expression() const {
    std::string out;
    for (int n = _count; n >= 2; --n) {
        const Step& s = _steps[n];
        out += std::to_string(s.left);
        out += ' ';
        out += s.sign;
        out += ' ';
        out += std::to_string(s.right);
        out += '_';
    }
    return out;
}

}  // namespace Game::PuzzleGenerator
