/*
 * Draws random numbers from one xorshift128 state shared by the whole process. Value and the
 * integer Range each take one Next, the float Range goes through Value, and InitState restarts
 * that same state. Without InitState the first draw seeds from the clock. Nothing locks the state,
 * so calls must stay on one thread.
 */
#include "platform/engine/Random.h"

#include <chrono>

namespace Platform {
namespace {

// xorshift128: small, fast and plenty for looks.
struct Stream {
    std::uint32_t s[4];
    bool seeded = false;

    void Seed(std::uint32_t seed) {
        // splitmix-style spreading so nearby seeds give unrelated streams
        std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
        for (auto& word : s) {
            z += 0x9E3779B97F4A7C15ull;
            std::uint64_t x = z;
            x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
            x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
            word = static_cast<std::uint32_t>(x ^ (x >> 31));
        }
        // An all-zero state would make Next return 0 for ever.
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
        seeded = true;
    }
    std::uint32_t Next() {
        if (!seeded)
            Seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::uint32_t t = s[3];
        const std::uint32_t first = s[0];
        s[3] = s[2];
        s[2] = s[1];
        s[1] = first;
        t ^= t << 11;
        t ^= t >> 8;
        s[0] = t ^ first ^ (first >> 19);
        return s[0];
    }
};

Stream& TheStream() {
    static Stream stream;
    return stream;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    TheStream().Seed(seed);
}

float Random::Value() {
    // 24 bits over [0, 2^24 - 1] gives exact floats with both ends reachable.
    return static_cast<float>(TheStream().Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int maxExclusive) {
    // Also keeps the modulo below from dividing by zero; no draw is used up.
    if (maxExclusive <= min) return min;
    // Widened because INT_MIN to INT_MAX spans more than an int holds. For -3 to 4 the span is 7,
    // so a draw of 12 gives 12 % 7 = 5 and the result 2.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(TheStream().Next() % span));
}

}  // namespace Platform
