#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "rewards/TryAgainButton.h"
#include "rewards/TryAgainButton_Key.h"

namespace Game::Behaviours {

// Try again on the level-complete popup: free in Classic, a Key in the
// challenge modes. Without a Key nothing is spent, the level stays done and
// Keys are offered, as the fail popup's Key retry offers them.
class TryAgainButton_LevelComplete : public TryAgainButton {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _challengeModeTryAgainContainer;
    Platform::Ref<Platform::GameObject> _classicModeTryAgainContainer;
    Platform::Ref<Platform::GameObject> _keyElement;
    Platform::Ref<KeyOffer> _shopPanel;  // may be absent: then nothing happens without a Key
    // ----

    void OnClick() override;

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
