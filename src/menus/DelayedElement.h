#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Game::Behaviours {

// Keeps an object hidden for a moment each time its host becomes active,
// so a choice (a close button) cannot be taken before what it answers has
// been seen. Real time: it runs the same while the game is frozen.
class DelayedElement : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _target;  // not the host itself
    float _delay = 0.5f;                          // unscaled seconds
    // ----

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::RoutineHandle _show;
};

}  // namespace Game::Behaviours
