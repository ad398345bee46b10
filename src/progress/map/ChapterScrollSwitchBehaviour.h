#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class CircularList;
}

namespace Game::Behaviours {

class ChapterListBank;

// Picks the chapter picker when it is created: the circular list, unless
// there are exactly two chapters (the two-position scroller takes those).
class ChapterScrollSwitchBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<ChapterListBank> _chapterBank;
    Platform::Ref<Platform::CircularList> _circularScroll;
    // ----

protected:
    void Awake() override;
};

}  // namespace Game::Behaviours
