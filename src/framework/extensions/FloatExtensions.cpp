#include "framework/extensions/FloatExtensions.h"

namespace Essentials::Extensions {

std::mt19937& FloatExtensions::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void FloatExtensions::Seed(std::uint32_t seed) { Generator().seed(seed); }

float FloatExtensions::Range(float from, float to) {
    // An integer draw over 2^24 + 1 steps reaches both ends exactly.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> draw(0, steps);
    std::uint32_t k = draw(Generator());
    if (k == steps) return to;
    float t = static_cast<float>(k) / static_cast<float>(steps);
    return from + (to - from) * t;
}

float FloatExtensions::Rand(float value) { return Range(0.0f, value); }

}  // namespace Essentials::Extensions
