#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "config/GameMode.h"
#include "platform/math/Color.h"
#include "presentation/themes/ThemeColorData.h"
#include "presentation/themes/ThemeMode.h"

namespace Game::Presentation {

// The named colours every screen paints with. Screens ask for a role, never
// for a raw colour, so both modes stay coherent.
enum class PaletteToken {
    Background,       // behind everything
    Surface,          // cards, popups, number tiles
    SurfaceSunken,    // rows and wells inside a card, pressed tiles, secondary buttons
    Outline,          // hairlines, card rims, empty stars
    Ink,              // numbers, titles, body text
    Muted,            // captions, hints, locked items
    InkOnAccent,      // numerals and labels on an accent or danger fill
    AccentClassic,    // Classic mode; also the app's primary accent
    AccentMoves,      // Moves mode
    AccentCountdown,  // Countdown mode
    Danger,           // wrong move, time out, failure
    Gold,             // stars and coins
    Scrim,            // the dimming backdrop behind a popup
    ToggleTrackOff,   // a switch that is off
    ToggleHandle,     // a switch's knob
};
inline constexpr std::size_t kPaletteTokenCount = 15;

// The light and dark palettes of one palette index.
struct PaletteSet {
    std::array<Platform::Color, kPaletteTokenCount> light;
    std::array<Platform::Color, kPaletteTokenCount> dark;
};

constexpr Platform::Color PaletteHex(const char* hex) {
    return Platform::Color::FromHex(hex);
}

// Index 0: warm paper by day, blue-grey slate by night. Light accents are
// deep enough to carry white captions (4.5:1 or better) and the light
// numerals of a selected tile; dark ones brighten to keep their weight
// against the slate and carry dark numerals. Muted text keeps 4.5:1 on
// every surface of its look. The light gold is deep enough for stars and
// coins to keep 3:1 on paper and cards, also as a colour-blind eye sees them.
inline constexpr std::array<PaletteSet, 1> kPalettes{{
    {
        // light
        {{
            PaletteHex("#F6F3EE"),    // Background
            PaletteHex("#FFFFFF"),    // Surface
            PaletteHex("#EFEBE4"),    // SurfaceSunken
            PaletteHex("#E2DDD4"),    // Outline
            PaletteHex("#1F2430"),    // Ink
            PaletteHex("#62676F"),    // Muted
            PaletteHex("#FFFFFF"),    // InkOnAccent
            PaletteHex("#2F6BEA"),    // AccentClassic
            PaletteHex("#18834C"),    // AccentMoves
            PaletteHex("#B85C14"),    // AccentCountdown
            PaletteHex("#D13A3F"),    // Danger
            PaletteHex("#A37300"),    // Gold
            PaletteHex("#1F243073"),  // Scrim
            PaletteHex("#D3CEC5"),    // ToggleTrackOff
            PaletteHex("#FFFFFF"),    // ToggleHandle
        }},
        // dark
        {{
            PaletteHex("#14161B"),    // Background
            PaletteHex("#1F232B"),    // Surface
            PaletteHex("#272C36"),    // SurfaceSunken
            PaletteHex("#343A47"),    // Outline
            PaletteHex("#ECEFF4"),    // Ink
            PaletteHex("#8B93A1"),    // Muted
            PaletteHex("#14161B"),    // InkOnAccent
            PaletteHex("#5B8FFF"),    // AccentClassic
            PaletteHex("#3DCB7E"),    // AccentMoves
            PaletteHex("#FFAE63"),    // AccentCountdown
            PaletteHex("#FF6369"),    // Danger
            PaletteHex("#FFC933"),    // Gold
            PaletteHex("#000000A6"),  // Scrim
            PaletteHex("#3C4350"),    // ToggleTrackOff
            PaletteHex("#F4F6FA"),    // ToggleHandle
        }},
    },
}};

// A star not earned: one mid grey that keeps 3:1 or better against the
// backgrounds and cards of both modes, so the empty slots read as such.
inline constexpr Platform::Color kUnlitStar = PaletteHex("#7E838C");

class Palette {
public:
    // Palette indices with colours; every themed table holds this many entries.
    static constexpr int kPaletteCount = static_cast<int>(kPalettes.size());

    static constexpr Platform::Color Get(PaletteToken token, Controllers::ThemeMode mode, int theme = 0) {
        const PaletteSet& set = kPalettes[Index(theme)];
        const auto& colors = mode == Controllers::ThemeMode::Dark ? set.dark : set.light;
        return colors[static_cast<std::size_t>(token)];
    }

    // Both modes of one role, for one palette index.
    static constexpr Behaviours::ThemeColorData Colors(PaletteToken token, int theme = 0) {
        return {Get(token, Controllers::ThemeMode::Light, theme),
                Get(token, Controllers::ThemeMode::Dark, theme)};
    }

    // A themed component's table for one role: one entry per palette index.
    static std::vector<Behaviours::ThemeColorData> Themes(PaletteToken token) {
        std::vector<Behaviours::ThemeColorData> themes;
        for (int theme = 0; theme < kPaletteCount; ++theme) themes.push_back(Colors(token, theme));
        return themes;
    }

    // The accent of a game mode.
    static constexpr PaletteToken Accent(Behaviours::GameMode mode) {
        switch (mode) {
            case Behaviours::GameMode::Moves:
                return PaletteToken::AccentMoves;
            case Behaviours::GameMode::Countdown:
                return PaletteToken::AccentCountdown;
            case Behaviours::GameMode::Classic:
                break;
        }
        return PaletteToken::AccentClassic;
    }

private:
    static constexpr std::size_t Index(int theme) {
        return theme >= 0 && theme < kPaletteCount ? static_cast<std::size_t>(theme) : 0;
    }
};

}  // namespace Game::Presentation
