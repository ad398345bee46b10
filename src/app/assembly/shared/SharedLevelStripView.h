#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {
class SharedLevelStripBehaviour;
}

namespace App {

struct BuildContext;

// "SharedLevelStrip": over the top bar while a shared level is on the
// board, between the home button and the settings, "Shared level · Moves
// 3-2" (SharedLevelLabel) and MyGameButton ("My game") back to the
// player's own level. Its behaviour (on the always active host
// "SharedLevel") also hides the boosters the wiring gives it and tells a
// refused level link through the toast.
struct SharedLevelStripView {
    Platform::Ref<Platform::GameObject> Root;  // "SharedLevel", filling the safe area
    Platform::Ref<Game::Behaviours::SharedLevelStripBehaviour> Strip;

    // Built on the playing screen's layer, after the screen, so it lies over its top bar.
    static SharedLevelStripView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
