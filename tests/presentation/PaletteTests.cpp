#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "presentation/themes/Palette.h"

namespace {

using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::Color;

double Luminance(Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(Color a, Color b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pairs the screens put on top of each other must stay readable in both
// modes whenever someone retunes a colour.
TEST(Palette, TextStaysReadableInBothModes) {
    struct Pair {
        PaletteToken text;
        PaletteToken behind;
        double minimum;
    };
    const Pair pairs[] = {
        {PaletteToken::Ink, PaletteToken::Background, 7.0},
        {PaletteToken::Ink, PaletteToken::Surface, 7.0},
        {PaletteToken::Ink, PaletteToken::SurfaceSunken, 7.0},
        {PaletteToken::Muted, PaletteToken::Background, 4.5},
        {PaletteToken::Muted, PaletteToken::Surface, 4.5},
        {PaletteToken::Muted, PaletteToken::SurfaceSunken, 3.8},
        {PaletteToken::InkOnAccent, PaletteToken::AccentClassic, 3.0},
        {PaletteToken::InkOnAccent, PaletteToken::AccentMoves, 3.0},
        {PaletteToken::InkOnAccent, PaletteToken::AccentCountdown, 3.0},
        {PaletteToken::InkOnAccent, PaletteToken::Danger, 2.9},
        {PaletteToken::ToggleHandle, PaletteToken::AccentClassic, 2.5},
    };
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        for (const Pair& p : pairs) {
            EXPECT_GE(Contrast(Palette::Get(p.text, mode), Palette::Get(p.behind, mode)), p.minimum)
                << "mode " << static_cast<int>(mode) << ", token " << static_cast<int>(p.text) << " on "
                << static_cast<int>(p.behind);
        }
    }
}

// What the screens draw, by kind: small text needs 4.5:1, large text (56
// bold or 72 regular design units and up) and icons 3:1, in both looks.
TEST(Palette, EveryTextAndIconReadsInBothLooks) {
    constexpr double kText = 4.5;
    constexpr double kLarge = 3.0;
    constexpr double kIcon = 3.0;
    using T = PaletteToken;
    struct Pair {
        PaletteToken ink;
        PaletteToken behind;
        double minimum;
        const char* where;
    };
    const Pair pairs[] = {
        {T::Ink, T::Background, kText, "titles, numbers"},
        {T::Ink, T::Surface, kText, "card text"},
        {T::Ink, T::SurfaceSunken, kText, "secondary buttons, rows"},
        {T::Muted, T::Background, kText, "captions"},
        {T::Muted, T::Surface, kText, "card captions"},
        {T::Muted, T::SurfaceSunken, kText, "captions in rows, the idle Submit"},
        {T::InkOnAccent, T::AccentClassic, kText, "prices, Reveal, badges on the accent"},
        {T::InkOnAccent, T::AccentMoves, kText, "captions on the Moves accent"},
        {T::InkOnAccent, T::AccentCountdown, kText, "captions on the Countdown accent"},
        {T::InkOnAccent, T::Danger, kText, "Leave, Take it"},
        {T::AccentClassic, T::Surface, kLarge, "accent numbers on a card"},
        {T::AccentMoves, T::Background, kLarge, "the move budget"},
        {T::AccentCountdown, T::Background, kLarge, "the countdown"},
        {T::Danger, T::Background, kLarge, "the last moves and seconds"},
        {T::AccentClassic, T::SurfaceSunken, kIcon, "the video's play sign"},
        {T::AccentMoves, T::SurfaceSunken, kIcon, "the video's play sign in Moves"},
        {T::AccentCountdown, T::SurfaceSunken, kIcon, "the video's play sign in Countdown"},
        {T::Ink, T::SurfaceSunken, kIcon, "round buttons' glyphs"},
        {T::Muted, T::SurfaceSunken, kIcon, "locks, unlit glyphs"},
        {T::InkOnAccent, T::AccentClassic, kIcon, "icons on the accent"},
    };
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark})
        for (const Pair& p : pairs)
            EXPECT_GE(Contrast(Palette::Get(p.ink, mode), Palette::Get(p.behind, mode)), p.minimum)
                << p.where << ", look " << static_cast<int>(mode);
    // A selected tile's numerals are the other look's ink on the mode's accent (large).
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        const ThemeMode other = mode == ThemeMode::Light ? ThemeMode::Dark : ThemeMode::Light;
        for (PaletteToken accent : {T::AccentClassic, T::AccentMoves, T::AccentCountdown})
            EXPECT_GE(Contrast(Palette::Get(T::Ink, other), Palette::Get(accent, mode)), kLarge)
                << "a selected tile, look " << static_cast<int>(mode) << ", accent "
                << static_cast<int>(accent);
    }
}

TEST(Palette, AnUnlitStarStandsOutOfEveryBackgroundAndCard) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark})
        for (PaletteToken behind : {PaletteToken::Background, PaletteToken::Surface})
            EXPECT_GE(Contrast(Game::Presentation::kUnlitStar, Palette::Get(behind, mode)), 3.0)
                << "mode " << static_cast<int>(mode) << " on " << static_cast<int>(behind);
}

TEST(Palette, TablesCarryOneEntryPerPaletteAndModesDiffer) {
    const auto themes = Palette::Themes(PaletteToken::Surface);
    ASSERT_EQ(themes.size(), static_cast<size_t>(Palette::kPaletteCount));
    EXPECT_EQ(themes[0].LightColor, Color::FromHex("#FFFFFF"));
    EXPECT_EQ(themes[0].DarkColor, Color::FromHex("#1F232B"));
    EXPECT_EQ(Palette::Accent(Game::Behaviours::GameMode::Moves), PaletteToken::AccentMoves);
    EXPECT_EQ(Palette::Accent(Game::Behaviours::GameMode::Countdown), PaletteToken::AccentCountdown);
    EXPECT_EQ(Palette::Accent(Game::Behaviours::GameMode::Classic), PaletteToken::AccentClassic);
}

}  // namespace
