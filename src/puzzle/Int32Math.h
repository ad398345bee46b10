#pragma once

#include <climits>
#include <cstdint>

// Signed 32-bit arithmetic with two's-complement wrap-around, free of undefined
// behaviour: levels must come out the same on every device, so sums, differences
// and products wrap exactly like the reference hardware does.
namespace Game::PuzzleGenerator::Int32Math {

inline int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t Sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t Mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// The larger minus the smaller, wrapped.
inline int32_t AbsDiff(int32_t b, int32_t c) {
    return b >= c ? Sub(b, c) : Sub(c, b);
}

// b / c when c divides b exactly. INT_MIN / -1 has no 32-bit quotient, so it is
// not an exact division.
inline bool ExactQuotient(int32_t b, int32_t c, int32_t& quotient) {
    if (c == 0 || (b == INT32_MIN && c == -1) || b % c != 0) return false;
    quotient = b / c;
    return true;
}

// |value - target| without wrapping: 0 .. 2^32 - 1.
inline int64_t Distance(int32_t value, int32_t target) {
    const int64_t d = static_cast<int64_t>(value) - static_cast<int64_t>(target);
    return d < 0 ? -d : d;
}

}  // namespace Game::PuzzleGenerator::Int32Math
