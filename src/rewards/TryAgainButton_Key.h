#pragma once

#include <string>

#include "rewards/TryAgainButton.h"

namespace Game::Behaviours {

// The fail popup's retry in the challenge modes: spends one Key. Without a
// Key nothing changes (the booster shop, which would open then, is not part
// of this game yet).
class TryAgainButton_Key : public TryAgainButton {
public:
    // ---- set in the scene ----
    std::string _replayReason = "Key";  // names the replay for analytics
    // ----

    void OnClick() override;
};

}  // namespace Game::Behaviours
