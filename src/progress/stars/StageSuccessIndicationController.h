#pragma once

#include <string>
#include <vector>

#include "config/GameMode.h"
#include "platform/engine/Component.h"

namespace Game::Behaviours {

// Holds the texts that praise a finished stage; star changes leave it as it is.
class StageSuccessIndicationController : public Platform::Component {
public:
    // ---- set in the scene ----
    std::vector<std::string> _successTexts;
    std::vector<std::string> _perfectTexts;
    // ----

    void OnCountChanged(int total, int delta, GameMode mode);
};

}  // namespace Game::Behaviours
