#pragma once

#include <cstdint>

namespace Soak {

// The player's random stream (SplitMix64): the same seed makes the same
// choices on every machine and standard library.
class SoakRandom {
public:
    explicit SoakRandom(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. count-1 (count > 0).
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }
    // low .. high, both included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    // [0, 1)
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    bool Chance(double p) { return Unit() < p; }

private:
    std::uint64_t _state;
};

}  // namespace Soak
