#pragma once

#include "platform/engine/Ref.h"
#include "rewards/TryAgainButton_Key.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// Keys for a player who has none: the booster shop at its boosters tab when
// the game has a shop; otherwise this popup, which says that Keys are out
// and what one costs.
class NoKeysPopup : public KeyOffer {
public:
    static constexpr int kShopBoostersTab = 1;

    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _messageText;
    // ----

    void Offer() override;

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
