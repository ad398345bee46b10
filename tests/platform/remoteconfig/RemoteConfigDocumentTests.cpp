/*
 * Checks which JSON texts are accepted as a configuration and which are refused, and with what
 * reason. Parse takes the text and a table of expected kinds, and gives either a document whose
 * values are text per key or nothing plus one error message. A single bad key refuses the whole
 * text, so no part of a faulty answer can be used. The cases are tables of input and exact
 * outcome, run through the same loop.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/remoteconfig/RemoteConfigDocument.h"

namespace {

using Platform::RemoteConfig::RemoteConfigDocument;
using Platform::RemoteConfig::ValueKind;
using Platform::RemoteConfig::ValueKinds;
using Values = std::map<std::string, std::string>;

// Has one key of each kind, so every type rule can be tried; keys outside this table, such as
// "Other", have no kind to meet.
const ValueKinds kKinds = {{"MaxDifficulty", ValueKind::Integer},
                           {"DailyGiftChanceOne", ValueKind::Float},
                           {"StartInGame", ValueKind::Boolean},
                           {"UpdateMessage", ValueKind::String}};

TEST(RemoteConfigDocument, AnObjectOfSingleValuesReadsAsTextPerKey) {
    struct Case {
        const char* body;
        Values values;
    };
    // In the raw strings, \\n is JSON for a backslash followed by the letter n, not a line break.
    // The kind decides the text of a number: 6.0 under the integer key becomes "6", while 3e2
    // under an unlisted key stays a fraction and reads "300.0". -2147483648 is the smallest whole
    // number of 32 bits.
    const Case cases[] = {
        {"{}", {}},
        {R"({"MaxDifficulty": 6, "DailyGiftChanceOne": 0.25, "StartInGame": false, "UpdateMessage": "Hi\\nthere"})",
         {{"MaxDifficulty", "6"},
          {"DailyGiftChanceOne", "0.25"},
          {"StartInGame", "false"},
          {"UpdateMessage", "Hi\\nthere"}}},
        // A whole number written with a fraction is a whole number; a whole number is a real one.
        {R"({"MaxDifficulty": 6.0, "DailyGiftChanceOne": 1})",
         {{"MaxDifficulty", "6"}, {"DailyGiftChanceOne", "1"}}},
        {R"({"MaxDifficulty": -2147483648})", {{"MaxDifficulty", "-2147483648"}}},
        // Keys the game does not read take any single value.
        {R"({"Other": true, "More": 3e2, "Text": "x"})",
         {{"Other", "true"}, {"More", "300.0"}, {"Text", "x"}}},
        // The last of a repeated key counts.
        {R"({"MaxDifficulty": 5, "MaxDifficulty": 6})", {{"MaxDifficulty", "6"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        std::string error;
        const auto document = RemoteConfigDocument::Parse(c.body, kKinds, &error);
        ASSERT_TRUE(document) << error;
        EXPECT_EQ(document->Values(), c.values);
        // The compact form reads back to the same values.
        const auto again = RemoteConfigDocument::Parse(document->Json(), kKinds);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->Values(), c.values);
        // The compact form must also be stable: parsing it and writing it again gives the same
        // text, even where the first input had spaces or a repeated key.
        EXPECT_EQ(again->Json(), document->Json());
    }
}

TEST(RemoteConfigDocument, AnythingElseIsRefusedWholeWithOneReason) {
    struct Case {
        // These are strings and not plain pointers because some bodies and reasons are put
        // together at run time.
        std::string body;
        std::string reason;
    };
    // Several cases sit just past a limit. 2147483648 is one more than a signed 32-bit number can
    // hold, and 1e300 fits a double but not a float. The key of 100 letters is cut to 64 and three
    // dots in the message. The last body is nothing but spaces, so its reason shows that size is
    // checked before the text is parsed.
    const Case cases[] = {
        {"", "the answer is not JSON"},
        {"<html>Service Unavailable</html>", "the answer is not JSON"},
        {R"({"MaxDifficulty": 6)", "the answer is not JSON"},
        {R"({"MaxDifficulty": 6} trailing)", "the answer is not JSON"},
        {"[1, 2, 3]", "the answer is not a JSON object"},
        {"6", "the answer is not a JSON object"},
        {R"("text")", "the answer is not a JSON object"},
        {R"({"MaxDifficulty": "six"})", R"("MaxDifficulty" is not a whole number of 32 bits)"},
        {R"({"MaxDifficulty": 6.5})", R"("MaxDifficulty" is not a whole number of 32 bits)"},
        {R"({"MaxDifficulty": 2147483648})", R"("MaxDifficulty" is not a whole number of 32 bits)"},
        {R"({"MaxDifficulty": true})", R"("MaxDifficulty" is not a whole number of 32 bits)"},
        {R"({"DailyGiftChanceOne": "0.5"})", R"("DailyGiftChanceOne" is not a number)"},
        {R"({"DailyGiftChanceOne": 1e300})", R"("DailyGiftChanceOne" is out of the range of a float)"},
        {R"({"StartInGame": 1})", R"("StartInGame" is not true or false)"},
        {R"({"StartInGame": "true"})", R"("StartInGame" is not true or false)"},
        {R"({"UpdateMessage": 7})", R"("UpdateMessage" is not text)"},
        {R"({"UpdateMessage": null})", R"("UpdateMessage" is not a single value)"},
        {R"({"Other": {"nested": 1}})", R"("Other" is not a single value)"},
        {R"({"Other": [1]})", R"("Other" is not a single value)"},
        // A key is shown quoted, short and without control characters.
        {"{\"a\\u0001b\": [] }", R"("a?b" is not a single value)"},
        {R"({")" + std::string(100, 'k') + R"(": null})",
         "\"" + std::string(64, 'k') + "...\" is not a single value"},
        {std::string(RemoteConfigDocument::MaxBytes + 1, ' '), "the answer is larger than 1 MiB"},
    };
    for (const Case& c : cases) {
        // Cuts the body in the failure message, since the last one is over 1 MiB.
        SCOPED_TRACE(c.body.substr(0, 80));
        std::string error;
        EXPECT_FALSE(RemoteConfigDocument::Parse(c.body, kKinds, &error));
        EXPECT_EQ(error, c.reason);
    }
}

TEST(RemoteConfigDocument, DeepNestingIsRefusedWithoutBuildingIt) {
    // About 200,000 characters stay below the size limit, so the nesting itself has to be refused.
    // The reason is the same as for a plain [1], and a parser that recursed into every level could
    // run out of stack here.
    const std::string deep = "{\"Other\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::string error;
    EXPECT_FALSE(RemoteConfigDocument::Parse(deep, kKinds, &error));
    EXPECT_EQ(error, R"("Other" is not a single value)");
}

}  // namespace
