#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Essentials::Extensions {

// The short counter format of coin, star and move displays: 1500 -> "1.5K".
class NumberExtensions {
public:
    static constexpr std::array<char, 5> NotationLetters{'K', 'M', 'B', 'T', 'Q'};

    // Numbers above 999 are divided by 1000 until below 1000 (at most four
    // times), printed with `precision` and followed by their letter; anything
    // else, negative numbers included, prints as a plain number.
    // a + b held at the ends of the int range rather than wrapped: stored and
    // configured numbers meet arithmetic only through this.
    static constexpr int SaturatingAdd(int a, long long b) {
        const long long sum = static_cast<long long>(a) + b;
        if (sum > 2147483647LL) return 2147483647;
        if (sum < -2147483647LL - 1) return -2147483647 - 1;
        return static_cast<int>(sum);
    }

    static std::string FormatNumber(int number, std::string_view precision = "0.0");

    // A float through a custom numeric pattern of '0' (digit always shown),
    // '#' (digit shown when significant) and one '.', rounded half away from
    // zero on its first seven significant digits, as the engine's runtime
    // formats single-precision numbers. Other characters are ignored. The
    // decimal separator is '.'.
    static std::string FormatPattern(float value, std::string_view pattern);

    // A float in its shortest round-trip form ("999", "1.5", "-5000",
    // "-2E+09" from a thousand million up).
    static std::string FormatDefault(float value);
};

}  // namespace Essentials::Extensions
