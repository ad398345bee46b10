/*
 * Converts between keys, their names and typed characters. KeyFromName and KeyName search the same
 * table of word names, so both directions agree. Digits and letters are computed as offsets from
 * Digit0 and A, which relies on the enum listing each run in order without gaps. KeyStrokeFromName
 * strips an optional Shift prefix and leaves the rest to KeyFromName.
 */
#include "platform/ui/Key.h"

#include <array>
#include <cctype>
#include <utility>

namespace Platform {
namespace {

// Keep the count equal to the number of rows: a spare row would be an empty name paired with
// Key::Unknown, and KeyFromName("") would then match it.
constexpr std::array<std::pair<std::string_view, Key>, 9> kWordKeys{{
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"Space", Key::Space},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Left", Key::Left},
    {"Right", Key::Right},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

Key KeyFromCharacter(char c) {
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0'));
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
    if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
    switch (c) {
        case '+':
            return Key::Plus;
        case '-':
            return Key::Minus;
        case '*':
            return Key::Multiply;
        case '/':
            return Key::Divide;
        case ' ':
            return Key::Space;
        default:
            return Key::Unknown;
    }
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& [word, key] : kWordKeys) {
        if (EqualsIgnoreCase(name, word)) return key;
    }
    if (name.size() == 1) {
        const Key key = KeyFromCharacter(name[0]);
        // A lone " " is refused although KeyFromCharacter accepts it; as a name, that key is
        // "Space".
        if (key != Key::Unknown && key != Key::Space) return key;
    }
    return std::nullopt;
}

std::optional<KeyStroke> KeyStrokeFromName(std::string_view name) {
    constexpr std::string_view kShift = "Shift+";
    bool shift = false;
    // The name must be longer than the prefix: "Shift+" alone is not stripped and fails below,
    // while "shift++" leaves "+" and gives Plus with shift.
    if (name.size() > kShift.size() && EqualsIgnoreCase(name.substr(0, kShift.size()), kShift)) {
        shift = true;
        name.remove_prefix(kShift.size());
    }
    const auto key = KeyFromName(name);
    if (!key) return std::nullopt;
    return KeyStroke{*key, shift};
}

std::string KeyName(Key key) {
    for (const auto& [word, k] : kWordKeys) {
        if (k == key) return std::string(word);
    }
    const int value = static_cast<int>(key);
    if (key >= Key::Digit0 && key <= Key::Digit9)
        return std::string(1, static_cast<char>('0' + value - static_cast<int>(Key::Digit0)));
    if (key >= Key::A && key <= Key::Z)
        return std::string(1, static_cast<char>('A' + value - static_cast<int>(Key::A)));
    switch (key) {
        case Key::Plus:
            return "+";
        case Key::Minus:
            return "-";
        case Key::Multiply:
            return "*";
        case Key::Divide:
            return "/";
        default:
            return "Unknown";
    }
}

int DigitOf(Key key) {
    if (key >= Key::Digit0 && key <= Key::Digit9)
        return static_cast<int>(key) - static_cast<int>(Key::Digit0);
    return -1;
}

}  // namespace Platform
