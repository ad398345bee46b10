#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

// Continue on the level-complete popup: passes the level with the result
// number, then closes the popup, so the next queued one (a streak gift) can
// open on the level that follows.
class NextPuzzleButton : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Button> _nextPuzzleButton;
    Platform::Ref<Platform::GameObject> _popup;  // closed after passing; may be absent
    // ----

    int Number() const { return _number; }
    void Set(int number) { _number = number; }
    void OnNextPuzzle();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _number = 0;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
