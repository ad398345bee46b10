#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "rewards/TryAgainButton_Key.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// Keys for a player who has none: the booster shop at its boosters tab,
// with a line over it saying a Key is needed, when the game has a shop;
// otherwise this popup, which says that Keys are out and what one costs.
class NoKeysPopup : public KeyOffer {
public:
    static constexpr int kShopBoostersTab = 1;

    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _messageText;
    Platform::Ref<Platform::GameObject> _shopNote;  // shown over the shop; may be absent
    // ----

    void Offer() override;

protected:
    void OnEnable() override;
};

}  // namespace Game::Behaviours
