#include "puzzle/SubsetOracle.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "puzzle/Int32Math.h"

namespace Game::PuzzleGenerator {

namespace {

constexpr int32_t kFreeSlot = INT32_MIN;
// Above this many solutions of a*b = t (mod 2^32) the other side is scanned instead.
constexpr int kMaxEnumeratedTwos = 6;

constexpr int kBits[64] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 1, 2, 2, 3, 2, 3,
                           3, 4, 2, 3, 3, 4, 3, 4, 4, 5, 1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4,
                           3, 4, 4, 5, 2, 3, 3, 4, 3, 4, 4, 5, 3, 4, 4, 5, 4, 5, 5, 6};

bool Single(uint32_t mask) {
    return (mask & (mask - 1)) == 0;
}
int Lowest(uint32_t mask) {
    return std::countr_zero(mask);
}

uint32_t Hash(int32_t v) {
    return (static_cast<uint32_t>(v) * 0x9E3779B1u) ^ (static_cast<uint32_t>(v) >> 15);
}

bool Fits(int64_t v) {
    return v >= INT32_MIN && v <= INT32_MAX;
}

// Inverse of an odd number modulo 2^32 (Newton's iteration doubles the good bits).
uint32_t OddInverse(uint32_t odd) {
    uint32_t x = odd;
    for (int i = 0; i < 5; ++i) x *= 2u - odd * x;
    return x;
}

// Whether dividend / divisor is a move of some combination: see the class comment.
bool CanDivide(uint32_t dividend, uint32_t divisor) {
    if (Single(divisor)) return Single(dividend) && Lowest(dividend) < Lowest(divisor);
    return true;
}

// Calls f on every unordered split (part holding the lowest number, the rest)
// until it returns true.
template <typename F>
bool AnySplit(uint32_t mask, F&& f) {
    const uint32_t low = mask & (~mask + 1);
    for (uint32_t part = (mask - 1) & mask; part != 0; part = (part - 1) & mask) {
        if ((part & low) == 0) continue;
        if (f(part, mask ^ part)) return true;
    }
    return false;
}

}  // namespace

SubsetOracle& SubsetOracle::ForThisThread() {
    thread_local SubsetOracle oracle;
    return oracle;
}

void SubsetOracle::Reset(const int32_t* numbers, int count) {
    _count = std::clamp(count, 0, MaxNumbers);
    // prod(|x| + 1) - 1 bounds the magnitude of every subset value as long as
    // nothing wraps, so nothing does when it is at most INT32_MAX.
    constexpr int64_t kLimit = int64_t{INT32_MAX} + 1;
    int64_t bound = 1;
    for (int i = 0; i < _count; ++i) {
        _numbers[i] = numbers[i];
        const int64_t magnitude = numbers[i] < 0 ? -static_cast<int64_t>(numbers[i]) : numbers[i];
        bound = std::min(bound * (magnitude + 1), kLimit + 1);
    }
    _noWrap = bound <= kLimit;
    for (Range& r : _ranges) r = Range{};
    _values.clear();
    _slots.clear();
}

bool SubsetOracle::Contains(uint32_t mask, int32_t value) const {
    const Range& r = _ranges[mask];
    if (value == kFreeSlot) return r.hasEmptyMarker;
    const int32_t* slots = _slots.data() + r.slots;
    for (uint32_t i = Hash(value) & r.slotMask;; i = (i + 1) & r.slotMask) {
        if (slots[i] == value) return true;
        if (slots[i] == kFreeSlot) return false;
    }
}

bool SubsetOracle::Insert(Range& r, int32_t value) {
    if (value == kFreeSlot) {
        if (r.hasEmptyMarker) return false;
        r.hasEmptyMarker = true;
        return true;
    }
    int32_t* slots = _slots.data() + r.slots;
    for (uint32_t i = Hash(value) & r.slotMask;; i = (i + 1) & r.slotMask) {
        if (slots[i] == value) return false;
        if (slots[i] == kFreeSlot) {
            slots[i] = value;
            return true;
        }
    }
}

template <class Out>
void SubsetOracle::CombinePair(uint32_t a, uint32_t b, Out&& out) const {
    using namespace Int32Math;
    const Range ra = _ranges[a];
    const Range rb = _ranges[b];
    const bool aByB = CanDivide(a, b);
    const bool bByA = CanDivide(b, a);
    for (uint32_t i = 0; i < ra.size; ++i) {
        const int32_t x = _values[ra.offset + i];
        for (uint32_t j = 0; j < rb.size; ++j) {
            const int32_t y = _values[rb.offset + j];
            out(Add(x, y));
            out(AbsDiff(x, y));
            out(Mul(x, y));
            int32_t q;
            if (aByB && ExactQuotient(x, y, q)) out(q);
            if (bByA && ExactQuotient(y, x, q)) out(q);
        }
    }
}

void SubsetOracle::Materialize(uint32_t mask) {
    using namespace Int32Math;
    if (_ranges[mask].ready) return;
    // Parts first, so that this subset's values end up side by side.
    uint64_t results = 0;
    if (Single(mask)) {
        results = 1;
    } else {
        AnySplit(mask, [&](uint32_t a, uint32_t b) {
            Materialize(a);
            Materialize(b);
            results += uint64_t{_ranges[a].size} * _ranges[b].size * 5;
            return false;
        });
    }
    uint32_t slotCount = 8;
    while (slotCount < 2 * results) slotCount <<= 1;  // at most half full
    Range r;
    r.offset = static_cast<uint32_t>(_values.size());
    r.slots = static_cast<uint32_t>(_slots.size());
    r.slotMask = slotCount - 1;
    _slots.resize(_slots.size() + slotCount, kFreeSlot);
    auto emit = [&](int32_t v) {
        if (Insert(r, v)) _values.push_back(v);
    };
    if (Single(mask)) {
        emit(_numbers[Lowest(mask)]);
    } else {
        AnySplit(mask, [&](uint32_t a, uint32_t b) {
            CombinePair(a, b, emit);
            return false;
        });
    }
    r.size = static_cast<uint32_t>(_values.size()) - r.offset;
    r.ready = true;
    _ranges[mask] = r;
}

bool SubsetOracle::ReachesMask(uint32_t mask, int32_t target) {
    if (!_ranges[mask].ready && kBits[mask] <= 4) Materialize(mask);
    if (_ranges[mask].ready) return Contains(mask, target);
    // Too large to list: solve each split for the value its larger part must reach.
    return AnySplit(mask, [&](uint32_t a, uint32_t b) {
        return kBits[a] <= kBits[b] ? ReachesSplit(a, b, target) : ReachesSplit(b, a, target);
    });
}

bool SubsetOracle::ReachesSplit(uint32_t small, uint32_t large, int32_t t) {
    using namespace Int32Math;
    Materialize(small);
    const bool smallByLarge = CanDivide(small, large);
    const bool largeBySmall = CanDivide(large, small);
    const Range range = _ranges[small];
    for (uint32_t i = 0; i < range.size; ++i) {
        const int32_t a = _values[range.offset + i];
        // a + b = t
        if (ReachesMask(large, Sub(t, a))) return true;
        // |a - b| = t, with b at most a or above it
        if (const int32_t b = Sub(a, t); b <= a && ReachesMask(large, b)) return true;
        if (const int32_t b = Add(t, a); b > a && ReachesMask(large, b)) return true;
        // a * b = t
        if (a == 0) {
            if (t == 0) return true;
        } else if (_noWrap) {
            if (static_cast<int64_t>(t) % a == 0) {
                const int64_t b = static_cast<int64_t>(t) / a;
                if (Fits(b) && ReachesMask(large, static_cast<int32_t>(b))) return true;
            }
        } else {
            // Modulo 2^32: with a = 2^k * odd, t needs k low zero bits, and then b is
            // fixed in its low 32 - k bits.
            const auto ua = static_cast<uint32_t>(a);
            const auto ut = static_cast<uint32_t>(t);
            const int k = std::countr_zero(ua);
            if ((static_cast<uint64_t>(ut) & ((uint64_t{1} << k) - 1)) == 0) {
                const uint64_t lowMask = (uint64_t{1} << (32 - k)) - 1;
                const auto b0 = static_cast<uint32_t>(((ut >> k) * OddInverse(ua >> k)) & lowMask);
                if (k <= kMaxEnumeratedTwos) {
                    for (uint64_t j = 0; j < (uint64_t{1} << k); ++j) {
                        const auto b = static_cast<int32_t>(b0 + static_cast<uint32_t>(j << (32 - k)));
                        if (ReachesMask(large, b)) return true;
                    }
                } else {
                    Materialize(large);
                    const Range rl = _ranges[large];
                    for (uint32_t j = 0; j < rl.size; ++j)
                        if (Mul(a, _values[rl.offset + j]) == t) return true;
                }
            }
        }
        // a / b = t: b = a / t (t = 0 needs a = 0, already met by the product)
        if (smallByLarge && t != 0 && a != 0 && static_cast<int64_t>(a) % t == 0) {
            const int64_t b = static_cast<int64_t>(a) / t;
            if (Fits(b) && ReachesMask(large, static_cast<int32_t>(b))) return true;
        }
        // b / a = t: b = t * a
        if (largeBySmall && a != 0) {
            const int64_t b = static_cast<int64_t>(t) * a;
            if (Fits(b) && !(b == INT32_MIN && a == -1) && ReachesMask(large, static_cast<int32_t>(b)))
                return true;
        }
    }
    return false;
}

bool SubsetOracle::Reaches(int32_t target) {
    if (_count == 0) return false;
    return ReachesMask((1u << _count) - 1, target);
}

int64_t SubsetOracle::MinDistance(int32_t target) {
    using namespace Int32Math;
    if (_count == 0) return INT64_MAX;
    const uint32_t full = (1u << _count) - 1;
    int64_t best = INT64_MAX;
    auto consider = [&](int32_t v) {
        const int64_t d = Distance(v, target);
        if (d < best) best = d;
    };
    if (kBits[full] <= 4) {
        Materialize(full);
        const Range r = _ranges[full];
        for (uint32_t i = 0; i < r.size && best > 0; ++i) consider(_values[r.offset + i]);
        return best;
    }
    AnySplit(full, [&](uint32_t a, uint32_t b) {
        Materialize(a);
        Materialize(b);
        CombinePair(a, b, consider);
        return best == 0;
    });
    return best;
}

}  // namespace Game::PuzzleGenerator
