#pragma once

#include <string>

#include "platform/engine/ConnectionSet.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "play/BoosterUseSource.h"
#include "screens/ButtonClickBehaviour.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// A booster button of the level screen (Skip, Hint). With boosters held it
// spends one; with none it buys one use with coins at the configured price,
// and says so when the coins do not reach. Its count and price follow the
// player record while it is active.
class BoosterButtonBehaviour : public ButtonClickBehaviour, public BoosterUseSource {
public:
    // The price of one use when the configuration has none.
    static constexpr int kDefaultCoinCost = 150;

    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _countText;
    Platform::Ref<Platform::Text> _purchaseCostText;
    Platform::Ref<Platform::GameObject> _purchaseCostsContainer;  // shown only with no booster held
    Platform::Ref<Platform::GameObject> _notEnoughCoinsPopup;
    Platform::Ref<Platform::GameObject> _disabledIcon;  // the look of buying a use with coins
    Platform::Ref<Platform::GameObject> _enabledIcon;   // the look of using a held booster
    std::string _boosterStatKey;                        // "SkipBooster", "HintBooster"
    std::string _boosterOfferOneCostConfigKey;          // the configuration key of one use's price
    // ----

    // The price read at the latest view update.
    int CoinCost() const { return _coinCost; }
    int Count() const;

    void OnClick() override;
    virtual void UpdateView();
    virtual void OnStatValueChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void UseBooster() = 0;

    // Shows one look and hides the other.
    void ShowLook(bool held);

private:
    int _coinCost = 0;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
