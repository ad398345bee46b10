#pragma once

#include "progress/stars/StarTotalBehaviour.h"

namespace Game::Behaviours {

// The star total of the mode set in the scene.
class TotalStarsElementBehaviour : public StarTotalBehaviour {
public:
    // ---- set in the scene ----
    GameMode _mode = GameMode::Classic;
    // ----

protected:
    std::optional<GameMode> ShownMode() const override { return _mode; }
};

}  // namespace Game::Behaviours
