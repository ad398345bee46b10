#pragma once

#include <map>

#include "config/GameMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

// Switches the mode-specific parts of the level screen on and off.
class ModeLayoutUpdater : public Platform::Component {
public:
    virtual void Enter() {}
    virtual void Exit() {}
};

// Moves and Countdown map to their layouts; Classic has none.
using ModeLayoutUpdaterDictionary = std::map<GameMode, Platform::Ref<ModeLayoutUpdater>>;

}  // namespace Game::Behaviours
