#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "rewards/TryAgainButton.h"

namespace Game::Behaviours {

// Try again on the level-complete popup: free in Classic, a Key in the
// challenge modes. Without a Key nothing is spent and the level stays done
// (the booster shop, which would open then, is not part of this game yet).
class TryAgainButton_LevelComplete : public TryAgainButton {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _challengeModeTryAgainContainer;
    Platform::Ref<Platform::GameObject> _classicModeTryAgainContainer;
    Platform::Ref<Platform::GameObject> _keyElement;
    // ----

    void OnClick() override;

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
