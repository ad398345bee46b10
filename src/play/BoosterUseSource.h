#pragma once

#include "platform/engine/Event.h"

namespace Game::Behaviours {

// A control that spends a booster (Skip, Hint) and says so each time, for
// whoever counts the uses of a level. The controls live above the board; the
// count does not need to know them.
class BoosterUseSource {
public:
    Platform::Event<> Consumed;

protected:
    ~BoosterUseSource() = default;
};

}  // namespace Game::Behaviours
