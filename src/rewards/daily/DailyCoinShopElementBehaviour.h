#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "rewards/daily/ClaimDailyCoinButton.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// The shop's daily coins: tells what a video earns today and pays it
// straight into the balance, then hides its claim button. Without a
// rewarded video to offer, the button stays disabled and a note says why.
class DailyCoinShopElementBehaviour : public ClaimDailyCoinButton {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _earnCoinText;           // its text is the template, "$Count" = the coins
    Platform::Ref<Platform::GameObject> _claimButton;      // the button, or the group that holds it
    Platform::Ref<Platform::GameObject> _unavailableNote;  // optional: shown while no video can be offered
    // ----

    void ClaimCoins() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::string _earnCoinTextDefault;
};

}  // namespace Game::Behaviours
