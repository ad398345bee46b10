/*
 * Checks the palette by measurement, so that a retuned colour fails here when it becomes hard to
 * read or to tell apart. The first tests compare WCAG contrast ratios of foreground and background
 * tokens in the light and dark looks. The later ones pass both colours through a model of colour
 * blindness first, then measure their contrast or their distance in L*a*b*. The last test pins the
 * table layout and the mapping from game modes to accents. Failure messages print the look and the
 * tokens as enum numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "presentation/themes/Palette.h"

namespace {

using Game::Controllers::ThemeMode;
using Game::Presentation::Palette;
using Game::Presentation::PaletteToken;
using Platform::Color;

// WCAG relative luminance of a colour with channels from 0 to 1. Each channel is made linear
// before weighting; the weights add up to 1, so white gives 1 and black 0.
double Luminance(Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The lighter colour goes on top, so the order of the arguments does not matter. Black on white
// gives 1.05 / 0.05 = 21, and two equal colours give 1.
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
    // Several pairs return in the next test with another minimum, and the stricter one decides.
    // Muted on SurfaceSunken needs 3.8 here but 4.5 there, and InkOnAccent on Danger 2.9 here but
    // 4.5 there. The 7.0 for Ink and the ToggleHandle pair are checked here alone.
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
    // Eleven pairs in two modes make 22 checks. EXPECT lets the loop go on, so one run lists all
    // pairs that fall short.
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
        // Where the pair is seen on screen; printed on failure to show what a colour change would
        // hurt.
        const char* where;
    };
    // A pair may be listed more than once for different uses, as Ink on SurfaceSunken is at 4.5
    // for text and at 3.0 for glyphs. Relaxing one entry leaves the other in force. A new use of
    // colours on a screen needs its own entry here to be covered.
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
        {T::Gold, T::Background, kIcon, "lit stars, coins"},
        {T::Gold, T::Surface, kIcon, "lit stars on a card"},
        {T::Gold, T::SurfaceSunken, kIcon, "lit stars on a level cell"},
        {T::Ink, T::Background, kIcon, "a selected tile's frame"},
        {T::Danger, T::Surface, kIcon, "the last stage's warning badge"},
        {T::InkOnAccent, T::Danger, kLarge, "the warning badge's sign"},
    };
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark})
        for (const Pair& p : pairs)
            EXPECT_GE(Contrast(Palette::Get(p.ink, mode), Palette::Get(p.behind, mode)), p.minimum)
                << p.where << ", look " << static_cast<int>(mode);
    // A selected tile's numerals are the other look's ink on the mode's accent (large).
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        // Ink is taken from the opposite look but the accent from the current one: in the light
        // look, the dark look's ink is measured on the light accent. Changing Ink in one look can
        // therefore break tiles in the other.
        const ThemeMode other = mode == ThemeMode::Light ? ThemeMode::Dark : ThemeMode::Light;
        for (PaletteToken accent : {T::AccentClassic, T::AccentMoves, T::AccentCountdown})
            EXPECT_GE(Contrast(Palette::Get(T::Ink, other), Palette::Get(accent, mode)), kLarge)
                << "a selected tile, look " << static_cast<int>(mode) << ", accent "
                << static_cast<int>(accent);
    }
}

// The unlit star has one colour for both looks, so it has to fit between light and dark
// backgrounds. On the Surface colours pinned in the last test, white allows a luminance of at most
// 1.05 / 3 - 0.05 = 0.30, while #1F232B asks for about 0.15 or more.
TEST(Palette, AnUnlitStarStandsOutOfEveryBackgroundAndCard) {
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark})
        for (PaletteToken behind :
             {PaletteToken::Background, PaletteToken::Surface, PaletteToken::SurfaceSunken})
            EXPECT_GE(Contrast(Game::Presentation::kUnlitStar, Palette::Get(behind, mode)), 3.0)
                << "mode " << static_cast<int>(mode) << " on " << static_cast<int>(behind);
}

// How an eye without one kind of cone sees a colour: Machado, Oliveira and
// Fernandes, "A Physiologically-based Model for Simulation of Color Vision
// Deficiency" (IEEE TVCG 2009), severity 1.0, applied to linear RGB.
struct Deficiency {
    const char* name;
    // Rows give the simulated red, green and blue; columns are the original channels.
    double m[3][3];
};
// Each row adds up to 1 within rounding, so white, black and greys come out unchanged. A mistyped
// coefficient can be spotted by that sum.
constexpr Deficiency kDeficiencies[] = {
    {"protanopia",
     {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
    {"deuteranopia",
     {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
    {"tritanopia",
     {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}},
};

// Holds linear light, as opposed to the gamma-encoded channels of Color. The separate type keeps a
// value from being decoded twice.
struct Linear {
    double r, g, b;
};

// The sRGB decoding step. Its threshold differs slightly from the one in Luminance, but 8-bit
// colours do not notice: 10/255 = 0.0392 lies below both limits and 11/255 = 0.0431 above both.
double ToLinear(float v) {
    return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

Linear Simulated(Color c, const Deficiency& d) {
    const double in[3] = {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
    double out[3];
    // The matrices have negative entries, so a result can leave the range and is clamped. Pure
    // blue under protanopia gives red -0.205, which becomes 0, and blue 1.052, which becomes 1.
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(d.m[i][0] * in[0] + d.m[i][1] * in[1] + d.m[i][2] * in[2], 0.0, 1.0);
    return {out[0], out[1], out[2]};
}

// Same ratio as Contrast, but on simulated colours. The weights are applied directly because the
// values are already linear; going through Luminance would decode them again.
double SimulatedContrast(Color a, Color b, const Deficiency& d) {
    auto luminance = [](Linear c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; };
    const double la = luminance(Simulated(a, d));
    const double lb = luminance(Simulated(b, d));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIE76 distance in L*a*b* (D65) between two simulated colours.
double SimulatedDistance(Color a, Color b, const Deficiency& d) {
    // Converts linear RGB to XYZ and then to L*a*b*. The divisors are the D65 white point, so
    // white gives x, y and z close to 1 and ends near L 100, a 0, b 0.
    auto lab = [](Linear c) {
        const double x = (0.4124 * c.r + 0.3576 * c.g + 0.1805 * c.b) / 0.95047;
        const double y = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
        const double z = (0.0193 * c.r + 0.1192 * c.g + 0.9505 * c.b) / 1.08883;
        // Near black a straight line replaces the cube root, whose slope grows without limit
        // there. Both branches give about 0.207 at the threshold, so the curve has no jump.
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
        return std::array<double, 3>{116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
    };
    const auto p = lab(Simulated(a, d));
    const auto q = lab(Simulated(b, d));
    // Plain straight-line distance over the three coordinates; 0 means that this eye sees the two
    // colours as the same.
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

// The mode accents and the stars keep 3:1 against what they sit on for a
// colour-blind eye too, in both looks.
TEST(Palette, AccentsAndStarsStandOutForColourBlindEyes) {
    using T = PaletteToken;
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark})
        for (const Deficiency& d : kDeficiencies)
            for (PaletteToken behind : {T::Background, T::Surface, T::SurfaceSunken}) {
                // The background is simulated as well, inside SimulatedContrast, since the same
                // eye sees both colours.
                const Color back = Palette::Get(behind, mode);
                // Four tokens and the unlit star on three backgrounds, for three deficiencies in
                // two looks, make 90 checks.
                for (PaletteToken ink : {T::AccentClassic, T::AccentMoves, T::AccentCountdown, T::Gold})
                    EXPECT_GE(SimulatedContrast(Palette::Get(ink, mode), back, d), 3.0)
                        << d.name << ", look " << static_cast<int>(mode) << ", token "
                        << static_cast<int>(ink) << " on " << static_cast<int>(behind);
                EXPECT_GE(SimulatedContrast(Game::Presentation::kUnlitStar, back, d), 3.0)
                    << "an unlit star, " << d.name << ", look " << static_cast<int>(mode);
            }
}

// The map and the mode buttons tell the modes apart by their accents (next
// to names and icons). 2.3 is about the smallest difference an eye notices;
// 10 is a difference seen at a glance on a small swatch, for every eye.
TEST(Palette, TheModeAccentsStayApartForColourBlindEyes) {
    constexpr double kApartAtAGlance = 10.0;
    using T = PaletteToken;
    // The accent numbers in a failure message are positions in this array: 0 is Classic, 1 Moves,
    // 2 Countdown. With j starting at i + 1, the pairs are 0-1, 0-2 and 1-2, so no accent is
    // compared with itself.
    const PaletteToken accents[] = {T::AccentClassic, T::AccentMoves, T::AccentCountdown};
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark})
        for (const Deficiency& d : kDeficiencies)
            for (int i = 0; i < 3; ++i)
                for (int j = i + 1; j < 3; ++j)
                    EXPECT_GE(
                        SimulatedDistance(Palette::Get(accents[i], mode), Palette::Get(accents[j], mode), d),
                        kApartAtAGlance)
                        << d.name << ", look " << static_cast<int>(mode) << ", accents " << i << " and " << j;
}

// Themes returns one light and dark pair for each palette, in palette order. The two hex values
// pin Surface in the first palette, so a deliberate change of that colour has to be made here too.
TEST(Palette, TablesCarryOneEntryPerPaletteAndModesDiffer) {
    const auto themes = Palette::Themes(PaletteToken::Surface);
    // An ASSERT, because the lines below index into the table and must not run on an empty one.
    ASSERT_EQ(themes.size(), static_cast<size_t>(Palette::kPaletteCount));
    EXPECT_EQ(themes[0].LightColor, Color::FromHex("#FFFFFF"));
    EXPECT_EQ(themes[0].DarkColor, Color::FromHex("#1F232B"));
    // Each mode is checked by name, as two swapped accents would still pass the contrast and
    // distance tests above.
    EXPECT_EQ(Palette::Accent(Game::Behaviours::GameMode::Moves), PaletteToken::AccentMoves);
    EXPECT_EQ(Palette::Accent(Game::Behaviours::GameMode::Countdown), PaletteToken::AccentCountdown);
    EXPECT_EQ(Palette::Accent(Game::Behaviours::GameMode::Classic), PaletteToken::AccentClassic);
}

}  // namespace
