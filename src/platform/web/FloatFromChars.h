#pragma once

// The browser's C++ library (libc++ 18) has from_chars for integers only.
// This supplies the floating-point overloads with the standard's rules (no
// leading space or plus sign, no "0x" outside chars_format::hex, no
// exponent under chars_format::fixed), on top of strtod in the "C" locale
// the browser build always runs in. Included into every file of that build.

#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace std {

inline from_chars_result numora_from_chars_double(const char* first, const char* last, double& value,
                                                  chars_format format) {
    string text(first, last);
    const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == sign || text[sign] == '+' || text[sign] == ' ' || text[sign] == '\t' ||
        text[sign] == '\n' || text[sign] == '\r' || text[sign] == '\f' || text[sign] == '\v')
        return {first, errc::invalid_argument};
    if (format == chars_format::hex) {
        text.insert(sign, "0x");
    } else {
        // A "0x" is a zero followed by other text here; an exponent is text under fixed.
        const size_t x = text.find_first_of("xX");
        if (x != string::npos) text.resize(x);
        if (format == chars_format::fixed) {
            const size_t e = text.find_first_of("eE");
            if (e != string::npos) text.resize(e);
        }
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double parsed = strtod(begin, &end);
    if (end == begin) return {first, errc::invalid_argument};
    const ptrdiff_t used = (end - begin) - (format == chars_format::hex ? 2 : 0);
    if (format == chars_format::scientific && text.substr(0, end - begin).find_first_of("eE") == string::npos)
        return {first, errc::invalid_argument};
    if (errno == ERANGE && (parsed == HUGE_VAL || parsed == -HUGE_VAL || parsed == 0.0))
        return {first + used, errc::result_out_of_range};
    value = parsed;
    return {first + used, errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
    return numora_from_chars_double(first, last, value, format);
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
    double wide = 0.0;
    from_chars_result result = numora_from_chars_double(first, last, wide, format);
    if (result.ec == errc{}) {
        if (isfinite(wide) && fabs(wide) > 3.4028234663852886e38)
            return {result.ptr, errc::result_out_of_range};
        value = static_cast<float>(wide);
    }
    return result;
}

}  // namespace std
#endif
