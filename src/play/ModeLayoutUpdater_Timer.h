#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "play/ModeLayoutUpdater.h"

namespace Game::Behaviours {

class CountdownBehaviour;

// The Countdown layout: the countdown display and the clock.
class ModeLayoutUpdater_Timer : public ModeLayoutUpdater {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _countdownElement;
    Platform::Ref<CountdownBehaviour> _countdownBehaviour;
    // ----

    void Enter() override;
    void Exit() override;
};

}  // namespace Game::Behaviours
