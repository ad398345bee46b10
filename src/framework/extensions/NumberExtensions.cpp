/*
 * Turns numbers into display text through one shared step: a float is broken into its significant
 * digits and a decimal exponent, and each float formatter lays those digits out again. Counters
 * above 999 are scaled down by thousands and go through the pattern formatter with a letter added,
 * while other counters take the shortest plain form. Both float formatters hand over only the
 * magnitude and put the sign back themselves.
 */
#include "framework/extensions/NumberExtensions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace Essentials::Extensions {

namespace {

// Significant digits of a float without sign or point, and the power of ten
// of the first one: 1234.5 -> {"12345", 3}.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// A positive `significant` rounds to that many digits; zero asks for the shortest digits that read
// back as the same float. The scientific text is then split at its 'e': 1234.5 with 7 gives
// "1.234500e+03", hence digits "12345" once the zeros are trimmed, and exponent 3.
Digits Decompose(float magnitude, int significant) {
    char buffer[64];
    std::to_chars_result result =
        significant > 0
            ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                            significant - 1)
            : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    size_t e = text.find('e');
    Digits out;
    for (char c : text.substr(0, e))
        if (c != '.') out.digits.push_back(c);
    // from_chars does not accept a leading '+', so it is stepped over; a '-' is left for it to
    // read.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                    out.exponent);
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    return out;
}

}  // namespace

std::string NumberExtensions::FormatNumber(int number, std::string_view precision) {
    float v = static_cast<float>(number);
    if (number > 999) {
        int i = 0;
        do {
            // Keeps the letter index inside the table. An int needs at most three divisions:
            // 1234567 takes two, becomes about 1.23 and prints as "1.2M" under "0.0".
            if (i >= static_cast<int>(NotationLetters.size()) - 1) break;
            v = v / 1000.0f;
            ++i;
        } while (v >= 1000.0f);
        if (i > 0) return FormatPattern(v, precision) + NotationLetters[static_cast<size_t>(i - 1)];
    }
    return FormatDefault(v);
}

std::string NumberExtensions::FormatPattern(float value, std::string_view pattern) {
    // Integer '0's set the least integer digits; in the fraction every
    // placeholder may show a digit and those up to the last '0' always do.
    int minInteger = 0;
    int minFraction = 0;
    int maxFraction = 0;
    bool inFraction = false;
    for (char c : pattern) {
        if (c == '.') {
            inFraction = true;
        } else if (inFraction && (c == '0' || c == '#')) {
            ++maxFraction;
            // Holds the position of the last '0' so far: "0.0#" gives at least one and at most two
            // fraction digits.
            if (c == '0') minFraction = maxFraction;
        } else if (!inFraction && c == '0') {
            ++minInteger;
        }
    }

    bool negative = std::signbit(value);
    float magnitude = std::fabs(value);
    // Digits as a fixed-point number: integer digits then maxFraction digits.
    std::string integerPart;
    std::string fractionPart(static_cast<size_t>(maxFraction), '0');
    if (magnitude != 0.0f && std::isfinite(magnitude)) {
        Digits d = Decompose(magnitude, 7);
        int pointPos = d.exponent + 1;  // digits before the point
        // Round half away from zero at pointPos + maxFraction digits.
        int keep = pointPos + maxFraction;
        std::string digits = d.digits;
        // The first digit lies beyond the rounding place, so nothing is kept, and `keep` could not
        // serve as an index: 0.004 under "0.0" has pointPos -2 and keep -1.
        if (keep < 0) {
            digits.clear();
        } else if (static_cast<int>(digits.size()) > keep) {
            // Only the first dropped digit decides: 1.25 under "0.0" keeps "12" of "125", and the
            // '5' makes it "1.3".
            bool up = digits[static_cast<size_t>(keep)] >= '5';
            digits.resize(static_cast<size_t>(keep));
            if (up) {
                int i = keep - 1;
                while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
                    digits[static_cast<size_t>(i--)] = '0';
                if (i >= 0) {
                    ++digits[static_cast<size_t>(i)];
                } else {
                    // The carry ran past the first kept digit, so a new leading 1 moves the point
                    // right: 9.96 under "0.0" goes from "99" through "00" to "100" and prints
                    // "10.0". With no digit kept, 0.05 becomes 0.1 the same way.
                    digits.insert(digits.begin(), '1');
                    ++pointPos;
                }
            }
        }
        if (pointPos <= 0) {
            // All digits belong to the fraction, after -pointPos leading zeros.
            std::string fraction(static_cast<size_t>(-pointPos), '0');
            fraction += digits;
            for (size_t i = 0; i < fractionPart.size() && i < fraction.size(); ++i)
                fractionPart[i] = fraction[i];
        } else {
            // Puts back the trailing zeros that were trimmed: 100 arrives as "1" with pointPos 3.
            for (int i = 0; i < pointPos; ++i)
                integerPart.push_back(i < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(i)]
                                                                          : '0');
            for (int i = 0; i < maxFraction; ++i) {
                size_t at = static_cast<size_t>(pointPos + i);
                if (at < digits.size()) fractionPart[static_cast<size_t>(i)] = digits[at];
            }
        }
    }
    while (static_cast<int>(integerPart.size()) < minInteger) integerPart.insert(integerPart.begin(), '0');
    while (static_cast<int>(fractionPart.size()) > minFraction && fractionPart.back() == '0')
        fractionPart.pop_back();

    // A value that rounds to zero loses its minus sign, so -0.04 under "0.0" prints "0.0".
    bool allZero = integerPart.find_first_not_of('0') == std::string::npos &&
                   fractionPart.find_first_not_of('0') == std::string::npos;
    if (integerPart.empty() && fractionPart.empty()) return "0";
    std::string out = negative && !allZero ? "-" : "";
    out += integerPart;
    if (!fractionPart.empty()) out += "." + fractionPart;
    return out;
}

std::string NumberExtensions::FormatDefault(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return std::signbit(value) ? "-0" : "0";
    std::string out = std::signbit(value) ? "-" : "";
    Digits d = Decompose(std::fabs(value), 0);
    int scale = d.exponent + 1;
    // Plain notation covers 0.0001 (scale -3) up to nine integer digits; 0.00001 has scale -4 and
    // prints "1E-05".
    if (scale > 9 || scale < -3) {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            out.push_back('.');
            out.append(d.digits, 1);
        }
        int e = d.exponent;
        out += e < 0 ? "E-" : "E+";
        std::string exponent = std::to_string(std::abs(e));
        if (exponent.size() < 2) exponent.insert(exponent.begin(), '0');
        return out + exponent;
    }
    if (scale <= 0) {
        // For 0.05 the scale is -1, so one zero goes between the point and the digit 5.
        out += "0.";
        out.append(static_cast<size_t>(-scale), '0');
        return out + d.digits;
    }
    for (int i = 0; i < scale; ++i)
        out.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0');
    if (static_cast<int>(d.digits.size()) > scale) {
        out.push_back('.');
        out.append(d.digits, static_cast<size_t>(scale));
    }
    return out;
}

}  // namespace Essentials::Extensions
