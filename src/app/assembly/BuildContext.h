#pragma once

#include <memory>

namespace Platform {
class AudioSystem;
}

namespace Game::Models {
class PassOffsets;
}

namespace App {

// What every screen's Build may use besides its layer: nothing of another screen.
struct BuildContext {
    Platform::AudioSystem* Audio = nullptr;  // may be null: the game is silent
    // The star thresholds, one set shared by the level session, its displays and the result popups.
    std::shared_ptr<Game::Models::PassOffsets> StarThresholds;
};

}  // namespace App
