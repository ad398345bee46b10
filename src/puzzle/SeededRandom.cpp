/*
 * Draws a repeatable sequence of numbers from a 32-bit seed. The constructor fills and mixes a
 * table, then each draw steps two indices round entries 1 to 55, subtracts one entry from the
 * other and writes the result back. Scaled and ranged draws rest on that raw sample.
 */
#include "puzzle/SeededRandom.h"

#include <stdexcept>

#include "puzzle/Int32Math.h"

namespace Game::PuzzleGenerator {

namespace {
constexpr int32_t kBig = 2147483647;
constexpr int32_t kSeed = 161803398;
}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
    using namespace Int32Math;
    // INT32_MIN has no positive counterpart in 32 bits. Seeds 5 and -5 give the same sequence.
    const int32_t subtraction = seed == INT32_MIN ? kBig : (seed < 0 ? -seed : seed);
    int32_t mj = kSeed - subtraction;
    _seedArray[0] = 0;
    _seedArray[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once: 21, 42, 8 and so on.
        const int ii = (21 * i) % 55;
        _seedArray[ii] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) mk = Add(mk, kBig);
        mj = _seedArray[ii];
    }
    // Entry 55 can start negative, so these subtractions may wrap.
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            _seedArray[i] = Sub(_seedArray[i], _seedArray[1 + (i + 30) % 55]);
            if (_seedArray[i] < 0) _seedArray[i] = Add(_seedArray[i], kBig);
        }
    }
    _inext = 0;
    _inextp = 21;
}

int SeededRandom::RawSample() {
    if (++_inext >= 56) _inext = 1;
    if (++_inextp >= 56) _inextp = 1;
    int32_t r = Int32Math::Sub(_seedArray[_inext], _seedArray[_inextp]);
    // kBig would scale to 1.0 and let Next return maxValue.
    if (r == kBig) --r;
    if (r < 0) r = Int32Math::Add(r, kBig);
    _seedArray[_inext] = r;
    return r;
}

double SeededRandom::Sample() {
    return RawSample() * (1.0 / kBig);
}

int SeededRandom::Next(int maxValue) {
    if (maxValue < 0) throw std::invalid_argument("maxValue must not be negative");
    return static_cast<int>(Sample() * maxValue);
}

int SeededRandom::Next(int minValue, int maxValue) {
    if (minValue > maxValue) throw std::invalid_argument("minValue must not exceed maxValue");
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range > kBig) throw std::invalid_argument("range must not exceed 2147483647");
    return static_cast<int>(static_cast<int64_t>(Sample() * static_cast<double>(range)) + minValue);
}

}  // namespace Game::PuzzleGenerator
