/*
 * Appends single JSON values to a string the caller is building; commas, colons and braces are
 * left to the caller. Strings come out quoted, escaped and as valid UTF-8 whatever bytes go in,
 * and numbers use std::to_chars, so the locale has no effect on them.
 */
#include "platform/analytics/JsonText.h"

#include <charconv>
#include <cmath>

namespace Platform::Analytics::JsonText {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at text[at], or 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    // Plain char may be signed, which would make bytes from 0x80 up compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        // A continuation byte (0x80 to 0xBF), 0xC0 or 0xC1, which could only start overlong forms,
        // or a byte above 0xF4.
        return 0;
    }
    // Checked before the later bytes are read, so a sequence cut off by the end of the text is
    // refused without reading past it.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

}  // namespace

// Works byte by byte for ASCII and by whole sequences above it, so a multi-byte character is
// copied unchanged.
void AppendString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = SequenceLength(text, i);
            if (length == 0) {
                out += kReplacement;
                // Skips one byte, not the length the lead byte promised, so what follows is judged
                // afresh: 0xC3 followed by "(" gives a replacement and then "(".
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 0xF]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
        ++i;
    }
    out.push_back('"');
}

void AppendInteger(std::string& out, std::int64_t value) {
    // Enough for the longest value, the int64 minimum with 19 digits and a sign.
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end);
}

void AppendNumber(std::string& out, double value) {
    // JSON has no spelling for infinity or NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[40];
    // Without a precision to_chars gives the shortest text that reads back as the same double.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    const std::string_view written(text, static_cast<std::size_t>(end - text));
    out += written;
    // Keeps whole values recognisable as floating point: 5 becomes 5.0, while 0.25 and 1e+22 stay
    // as they are.
    if (written.find_first_of(".e") == std::string_view::npos) out += ".0";
}

}  // namespace Platform::Analytics::JsonText
