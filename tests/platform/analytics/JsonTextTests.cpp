/*
 * Checks the JSON text writer in two ways: against the exact bytes expected, and by parsing the
 * output with nlohmann::json and comparing the value that comes back. The functions under test
 * append to a string the caller owns, so the checks start from an empty one. Malformed UTF-8 is
 * replaced rather than refused, and numbers that JSON cannot express become null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/analytics/JsonText.h"

namespace {

using namespace Platform::Analytics;

std::string Quoted(std::string_view text) {
    std::string out;
    JsonText::AppendString(out, text);
    return out;
}

TEST(JsonText, StringsAreEscapedAndAlwaysReadBack) {
    struct Case {
        std::string text, json, readBack;
    };
    // The UTF-8 form of U+FFFD. One is written for each byte that belongs to no valid sequence:
    // the cut-off E2 82 gives two, F4 90 80 80 gives four.
    const std::string replacement = "\xEF\xBF\xBD";
    // The explicit length 7 keeps the zero byte and the "end" after it; a plain literal would stop
    // at "nul".
    const Case cases[] = {
        {"plain", R"("plain")", "plain"},
        {"a\"b\\c/d", R"("a\"b\\c/d")", "a\"b\\c/d"},
        {"line\nnext\ttab\r", R"("line\nnext\ttab\r")", "line\nnext\ttab\r"},
        {std::string("nul\0end", 7) + "\x1f", R"("nul\u0000end\u001f")", std::string("nul\0end", 7) + "\x1f"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2\"",
         "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB2"},
        {"\xff", "\"" + replacement + "\"", replacement},
        {"\xC0\xAF", "\"" + replacement + replacement + "\"", replacement + replacement},  // overlong
        {"\xED\xA0\x80", "\"" + replacement + replacement + replacement + "\"",
         replacement + replacement + replacement},  // a surrogate
        {"cut \xE2\x82", "\"cut " + replacement + replacement + "\"", "cut " + replacement + replacement},
        {"\xF4\x90\x80\x80", "\"" + replacement + replacement + replacement + replacement + "\"",
         replacement + replacement + replacement + replacement},  // past U+10FFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const std::string json = Quoted(c.text);
        EXPECT_EQ(json, c.json);
        // Events are kept one to a line, so a raw newline inside a string would split a record in
        // two.
        EXPECT_EQ(json.find('\n'), std::string::npos);
        EXPECT_EQ(nlohmann::json::parse(json).get<std::string>(), c.readBack);
    }
}

TEST(JsonText, NumbersReadBackExactly) {
    struct Case {
        double value;
        std::string json;
    };
    // Whole values keep their ".0" and so read back as floating point, while 0.1 + 0.2 needs 17
    // significant digits to survive.
    const Case cases[] = {{5.0, "5.0"},   {0.0, "0.0"},      {0.0125, "0.0125"},
                          {-2.5, "-2.5"}, {1e300, "1e+300"}, {0.1 + 0.2, "0.30000000000000004"}};
    for (const Case& c : cases) {
        std::string out;
        JsonText::AppendNumber(out, c.value);
        EXPECT_EQ(out, c.json);
        EXPECT_EQ(nlohmann::json::parse(out).get<double>(), c.value);
    }
    for (double odd : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        std::string out;
        JsonText::AppendNumber(out, odd);
        EXPECT_EQ(out, "null");
    }
    std::string integers;
    // The magnitude of the smallest value does not fit in an int64, so writing it by negating
    // first would overflow.
    JsonText::AppendInteger(integers, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(integers, "-9223372036854775808");
}

}  // namespace
