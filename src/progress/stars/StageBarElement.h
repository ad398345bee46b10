#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "progress/stars/StageElement.h"

namespace Game::Behaviours {

class LevelEntity;

// The row of the previous, current and next stage cells; the screen that
// shows it fills the cells.
class StageBarElement : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<StageElement> _previous;
    Platform::Ref<StageElement> _current;
    Platform::Ref<StageElement> _next;
    Platform::Ref<LevelEntity> _level;
    // ----
};

}  // namespace Game::Behaviours
