#pragma once

#include <cstdint>
#include <random>

namespace Essentials::Extensions {

class FloatExtensions {
public:
    // A random float from 0 to `value`, both ends included.
    static float Rand(float value);
    // A random float from `from` to `to`, both ends included (either order).
    static float Range(float from, float to);

    // Cosmetic randomness has its own stream so it never disturbs gameplay
    // draws; tests seed it to repeat a sequence.
    static void Seed(std::uint32_t seed);

private:
    static std::mt19937& Generator();
};

}  // namespace Essentials::Extensions
