#pragma once

#include <string>

#include "platform/engine/ConnectionSet.h"
#include "rewards/TryAgainButton.h"

namespace Game::Behaviours {

// The fail popup's retry paid by a rewarded video: the level is played
// again only once the video has been watched to its reward; a video closed
// early, or none to show, changes nothing.
class TryAgainButton_Rewarded : public TryAgainButton {
public:
    // ---- set in the scene ----
    std::string _replayReason = "Rewarded";  // names the replay for analytics
    // ----

    void OnClick() override;

protected:
    void OnDisable() override;

private:
    void OnRewardReceived();
    void OnClosed();

    Platform::ConnectionSet _video;  // from a video started until its reward or close
};

}  // namespace Game::Behaviours
