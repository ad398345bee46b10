#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Keys the game and the UI react to; printable keys are named by the
// character they produce, so layouts that need Shift for "+" or "*" still work.
enum class Key {
    Unknown,
    Enter,
    Escape,
    Backspace,
    Tab,
    Space,
    Up,
    Down,
    Left,
    Right,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Plus,
    Minus,
    Multiply,
    Divide,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

// A key with the modifiers that matter for navigation.
struct KeyStroke {
    Key key = Key::Unknown;
    bool shift = false;
    constexpr bool operator==(const KeyStroke&) const = default;
};

// "Enter", "Escape", "Backspace", "Tab", "Space", "Up", "Down", "Left",
// "Right", "0".."9", "+", "-", "*", "/" and letters (either case);
// case-insensitive for the word names. Nothing for anything else.
std::optional<Key> KeyFromName(std::string_view name);
// Like KeyFromName, also accepting a "Shift+" prefix ("Shift+Tab").
std::optional<KeyStroke> KeyStrokeFromName(std::string_view name);
// The canonical name ("Enter", "7", "+", "Q"); "Unknown" for Key::Unknown.
std::string KeyName(Key key);
// The key a typed character stands for ('7' -> Digit7, 'x' -> X); Unknown otherwise.
Key KeyFromCharacter(char c);
// Digit0..Digit9 -> 0..9; -1 for any other key.
int DigitOf(Key key);

}  // namespace Platform
