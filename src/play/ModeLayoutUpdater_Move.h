#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "play/ModeLayoutUpdater.h"

namespace Game::Behaviours {

class MoveCounterBehaviour;

// The Moves layout: the move counter display and the budget.
class ModeLayoutUpdater_Move : public ModeLayoutUpdater {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _moveCounterElement;
    Platform::Ref<MoveCounterBehaviour> _moveCounter;
    // ----

    void Enter() override;
    void Exit() override;
};

}  // namespace Game::Behaviours
