#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "rewards/TryAgainButton.h"

namespace Game::Behaviours {

// Where a Key retry sends a player who has no Key left: to the booster shop
// once the game has one, else to a word that Keys are out. Provided by a
// screen above this one, which knows the shop.
class KeyOffer : public Platform::Component {
public:
    virtual void Offer() = 0;
};

// The fail popup's retry in the challenge modes: spends one Key and plays
// the level again. Without a Key it offers Keys instead and changes nothing.
class TryAgainButton_Key : public TryAgainButton {
public:
    // ---- set in the scene ----
    Platform::Ref<KeyOffer> _shopPanel;  // may be absent: then nothing happens without a Key
    std::string _replayReason = "Key";   // names the replay for analytics
    // ----

    void OnClick() override;
};

}  // namespace Game::Behaviours
