#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace Game::Behaviours {

// What a rewarded claim listens to: Claimed is raised once the player has
// watched the rewarded video it offered. The ad-backed button derives from
// it; where none is wired, the rewarded claims are not offered at all.
class RewardedClaimSource : public Platform::Component {
public:
    Platform::Event<> Claimed;
};

}  // namespace Game::Behaviours
