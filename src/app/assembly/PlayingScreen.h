#pragma once

#include "app/assembly/LevelScreen.h"
#include "app/assembly/Popups.h"

namespace App {

// The level screen and its end-of-level popups, wired to each other.
struct PlayingScreen {
    LevelScreen Screen;
    Popups EndOfLevel;

    // Builds the screen on `canvas` and the popups on `popupLayer` (a layer
    // drawn above it). `audio` may be null: silent.
    static PlayingScreen Build(Platform::GameObject& canvas, Platform::GameObject& popupLayer,
                               Platform::AudioSystem* audio);
};

}  // namespace App
