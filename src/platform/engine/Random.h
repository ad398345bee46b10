#pragma once

#include <cstdint>

namespace Platform {

// Cosmetic random numbers (particles, coin scatter, sparkles), as the engine's Random: one stream
// of its own, seeded from the clock at first use, never shared with gameplay generators.
class Random {
public:
    static void InitState(std::uint32_t seed);    // restarts the stream (tests)
    static float Value();                         // 0..1, both ends included
    static float Range(float min, float max);     // min..max, both ends included
    static int Range(int min, int maxExclusive);  // min..maxExclusive-1; min when the range is empty
};

}  // namespace Platform
