#pragma once

#include <array>

#include "platform/engine/Event.h"

namespace Game::Controllers {

// The player's text size and reduced-motion settings as stored, and the one
// place that puts them into effect: the text size scales every text, reduced
// motion makes every movement tween end at once. Writing applies at once.
class AccessibilitySettings {
public:
    static constexpr const char* kTextScaleKey = "TextScale";
    static constexpr const char* kReducedMotionKey = "ReducedMotion";
    // Percent, in the order the text size button steps through them.
    static constexpr std::array<int, 3> kTextScales = {100, 125, 150};

    // The stored text size; 100 when absent or not one of kTextScales.
    static int TextScale();
    static void SetTextScale(int percent);
    // The text size after `percent`, back to the first after the last.
    static int NextTextScale(int percent);

    // On exactly when the stored int is 1.
    static bool ReducedMotion();
    static void SetReducedMotion(bool on);
    // A first-run default (as a browser's prefers-reduced-motion gives): it
    // is stored and applied only while the player has never chosen.
    static void SetReducedMotionDefault(bool on);

    // Puts the stored settings into effect (at start-up).
    static void Apply();

    // Raised after the text size in force changed, for layouts that grow with it.
    static Platform::Event<> TextScaleChanged;
};

}  // namespace Game::Controllers
