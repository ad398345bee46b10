#pragma once

#include <string>
#include <utility>

#include "config/BoosterType.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SynthClips.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "screens/ButtonClickBehaviour.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

class ShopPanel;

// One booster pack of the shop: its price and size come from two
// configuration keys, read each time the pack is shown. A tap buys it when
// the coins suffice, and otherwise sends the player to the shop's coins tab.
class BoosterOfferElementBehaviour : public ButtonClickBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<ShopPanel> _shopPanel;  // the scene's shop when absent
    Platform::Ref<Platform::Text> _costText;
    Platform::Ref<Platform::Text> _multiplierText;  // optional: "x3"
    Platform::Ref<Platform::Text> _countText;       // its text is the template, "$Count" = the pack's size
    BoosterType _boosterType = BoosterType::Hint;
    std::string _countConfigKey;
    std::string _costConfigKey;
    // The look of a purchase, each optional: a booster icon flies from the
    // button to the player's booster counter, which bounces as it lands.
    Platform::Ref<Platform::GameObject> _flyingIcon;
    Platform::Ref<Platform::GameObject> _boosterCounter;
    float _flightDuration = 0.55f;
    Platform::AudioSystem* _audio = nullptr;
    Platform::ClipId _purchaseClip = Platform::ClipId::Coin;
    // ----

    // (cost, count) as last read.
    std::pair<int, int> Data() const { return _data; }

    void OnClick() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Refresh();
    void FlyToCounter();

    std::pair<int, int> _data{0, 0};
    std::string _countTextDefault;
};

}  // namespace Game::Behaviours
