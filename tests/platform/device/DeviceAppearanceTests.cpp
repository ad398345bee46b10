/*
 * Checks how an environment variable is turned into a light, dark or unspecified appearance, and
 * that names and numeric values stay fixed. The table test changes the variable between calls in
 * one process, so Query has to read it anew each time.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/device/DeviceAppearance.h"

using Platform::Appearance;
using Platform::DeviceAppearance;

TEST(DeviceAppearance, ReadsLightOrDarkFromTheEnvironmentElseUnspecified) {
    struct Case {
        const char* value;  // nullptr: variable not set
        Appearance expected;
    };
    // Case and surrounding white space are ignored, but the whole word must match: darker is not
    // dark. Unknown values fall back to Unspecified.
    const Case table[] = {
        {nullptr, Appearance::Unspecified}, {"", Appearance::Unspecified},
        {"light", Appearance::Light},       {"dark", Appearance::Dark},
        {"Dark", Appearance::Dark},         {" light\n", Appearance::Light},
        {"dim", Appearance::Unspecified},   {"darker", Appearance::Unspecified},
        {"1", Appearance::Unspecified},
    };
    for (const Case& c : table) {
        if (c.value)
            setenv(DeviceAppearance::kVariable, c.value, 1);
        else
            unsetenv(DeviceAppearance::kVariable);
        // A null value is replaced by a text because a null character pointer must not be
        // streamed.
        EXPECT_EQ(DeviceAppearance::Query(), c.expected) << (c.value ? c.value : "(unset)");
    }
    unsetenv(DeviceAppearance::kVariable);
}

TEST(DeviceAppearance, NamesAndNumbersMatchTheQuery) {
    EXPECT_EQ(static_cast<int>(Appearance::Unspecified), 0);
    EXPECT_EQ(static_cast<int>(Appearance::Light), 1);
    EXPECT_EQ(static_cast<int>(Appearance::Dark), 2);
    EXPECT_EQ(Platform::AppearanceName(Appearance::Unspecified), "Unspecified");
    EXPECT_EQ(Platform::AppearanceName(Appearance::Light), "Light");
    EXPECT_EQ(Platform::AppearanceName(Appearance::Dark), "Dark");
}
