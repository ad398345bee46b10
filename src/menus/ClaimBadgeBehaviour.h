#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

// A badge on a button that shows while something waits to be claimed. What
// is claimable is asked of a source the scene hands it; without one the badge
// stays hidden. It asks each time it becomes active and whenever the stat
// that records the claim changes.
class ClaimBadgeBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _badge;
    std::function<bool()> _isClaimable;  // may be absent
    std::string _claimStatKey;           // e.g. "DailyGiftClaimDay"; may be empty
    // ----

    void UpdateView();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
