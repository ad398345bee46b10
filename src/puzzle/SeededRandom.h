#pragma once

#include <cstdint>

namespace Game::PuzzleGenerator {

// Subtractive lagged-Fibonacci generator (Knuth; ran3 of Numerical Recipes).
// Every device must draw the same sequence from the same seed, so the state
// update is reproduced bit for bit, including its 32-bit wrap-around.
class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);

    // 0 .. maxValue - 1 (0 when maxValue is 0). Consumes one raw sample.
    int Next(int maxValue);
    // minValue .. maxValue - 1 (minValue when they are equal). Consumes one raw sample.
    int Next(int minValue, int maxValue);
    // The raw sample, 0 .. 2147483646.
    int RawSample();
    // The raw sample scaled to [0, 1).
    double Sample();

private:
    int32_t _seedArray[56];
    int _inext;
    int _inextp;
};

}  // namespace Game::PuzzleGenerator
