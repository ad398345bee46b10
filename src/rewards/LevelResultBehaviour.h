#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

class LevelEntity;
class StarDisplayBehaviour;

// A level's own result on a card that shows something else first (the
// chapter's end): the stars it earned and how far the result was from the target.
class LevelResultBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<LevelEntity> _level;
    Platform::Ref<StarDisplayBehaviour> _starsElement;
    Platform::Ref<Platform::Text> _differenceText;  // "Difference: {0}"
    // ----

    void Show(int selectedNumber);
};

}  // namespace Game::Behaviours
