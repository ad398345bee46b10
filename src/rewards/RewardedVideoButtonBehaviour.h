#pragma once

#include <string>

#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"
#include "rewards/daily/RewardedClaimSource.h"

namespace Platform {
class Button;
}

namespace Game::Behaviours {

// A button that plays a rewarded video and raises Claimed once it was
// watched to its reward. Offline, or with no video to show, a tap does
// nothing; a video closed early pays nothing.
class RewardedVideoButtonBehaviour : public RewardedClaimSource {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Button> _button;
    std::string _source;  // names the placement for analytics
    // ----

    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardReceived();
    void OnClosed();

    Platform::ConnectionSet _live;
    Platform::ConnectionSet _video;  // from a video started until its reward or close
};

}  // namespace Game::Behaviours
