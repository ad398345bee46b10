#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::Analytics::JsonText {

// Appends text as a JSON string: quoted, with quotes, backslashes and control
// characters escaped and every byte sequence that is not UTF-8 written as
// U+FFFD. Never a raw newline, so a line stays one line.
void AppendString(std::string& out, std::string_view text);
void AppendInteger(std::string& out, std::int64_t value);
// The shortest text that reads back as the same double, always with a
// fraction or an exponent ("5.0"); null for infinities and NaN.
void AppendNumber(std::string& out, double value);

}  // namespace Platform::Analytics::JsonText
