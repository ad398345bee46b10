/*
 * Checks the conversions between key names, characters, digits and Key values, with tables of
 * literal cases and no engine or input queue.
 */
#include <gtest/gtest.h>

#include "platform/ui/Key.h"

namespace Platform {
namespace {

TEST(KeyNames, NamesRoundTripAndUnknownsFail) {
    struct Case {
        const char* name;
        Key key;
        const char* canonical;
    };
    const Case cases[] = {
        {"Enter", Key::Enter, "Enter"},
        {"escape", Key::Escape, "Escape"},
        {"BACKSPACE", Key::Backspace, "Backspace"},
        {"Tab", Key::Tab, "Tab"},
        {"Space", Key::Space, "Space"},
        {"Up", Key::Up, "Up"},
        {"Right", Key::Right, "Right"},
        {"0", Key::Digit0, "0"},
        {"6", Key::Digit6, "6"},
        {"+", Key::Plus, "+"},
        {"-", Key::Minus, "-"},
        {"*", Key::Multiply, "*"},
        {"/", Key::Divide, "/"},
        {"q", Key::Q, "Q"},
        {"Z", Key::Z, "Z"},
    };
    // Lookup ignores case but KeyName gives one fixed spelling: "escape" finds Key::Escape, which
    // is named "Escape", and that name must find the same key again.
    for (const auto& c : cases) {
        const auto key = KeyFromName(c.name);
        ASSERT_TRUE(key.has_value()) << c.name;
        EXPECT_EQ(*key, c.key) << c.name;
        EXPECT_EQ(KeyName(c.key), c.canonical);
        EXPECT_EQ(KeyFromName(KeyName(c.key)), c.key);
    }
    // Near misses must fail rather than match a prefix: "10" is not Digit1, and "Shift+" has a
    // modifier but no key.
    for (const char* bad : {"", " ", "F1", "Enterr", "%", "10", "Shift+"}) {
        EXPECT_FALSE(KeyFromName(bad).has_value()) << bad;
        EXPECT_FALSE(KeyStrokeFromName(bad).has_value()) << bad;
    }
    EXPECT_EQ(KeyStrokeFromName("shift+tab"), (KeyStroke{Key::Tab, true}));
    // A lone "+" is the Plus key, not a separator with nothing around it.
    EXPECT_EQ(KeyStrokeFromName("+"), (KeyStroke{Key::Plus, false}));
}

TEST(KeyNames, CharactersAndDigits) {
    EXPECT_EQ(KeyFromCharacter('7'), Key::Digit7);
    EXPECT_EQ(KeyFromCharacter('x'), Key::X);
    EXPECT_EQ(KeyFromCharacter('*'), Key::Multiply);
    EXPECT_EQ(KeyFromCharacter('%'), Key::Unknown);
    EXPECT_EQ(DigitOf(Key::Digit0), 0);
    EXPECT_EQ(DigitOf(Key::Digit9), 9);
    // Digit0 yields 0, so a key that is no digit needs -1 to be told apart.
    EXPECT_EQ(DigitOf(Key::Plus), -1);
}

}  // namespace
}  // namespace Platform
