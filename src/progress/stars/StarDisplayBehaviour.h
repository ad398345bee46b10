#pragma once

#include "platform/engine/Ref.h"
#include "progress/stars/StarLightingBehaviour.h"

namespace Game::Behaviours {

class LevelEntity;

// The stars of the level-complete popup.
class StarDisplayBehaviour : public StarLightingBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    // ----

    // The stars `number` earns against the target on the board.
    void Set(int number);
};

}  // namespace Game::Behaviours
