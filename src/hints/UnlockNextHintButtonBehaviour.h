#pragma once

#include <string>

#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "screens/ButtonClickBehaviour.h"

namespace Platform {
class Text;
}

namespace Game::Behaviours {

// Buys the next hint step for one Hint booster, and says so: one Hint, or,
// with none held, the coins one costs in the booster shop, which it then
// opens at its boosters tab once the game has a shop; without one it stays
// dimmed, as there is nothing to buy with.
class UnlockNextHintButtonBehaviour
    : public Platform::Clonable<UnlockNextHintButtonBehaviour, ButtonClickBehaviour> {
public:
    static constexpr int kShopBoostersTab = 1;

    Platform::Event<> Consumed;

    // ---- set in the scene ----
    std::string _hintStatKey = "HintBooster";
    Platform::Ref<Platform::Text> _costText;            // "1", or the coins of one Hint
    Platform::Ref<Platform::GameObject> _hintCostIcon;  // shown while Hints are held
    Platform::Ref<Platform::GameObject> _coinCostIcon;  // shown with none held
    // ----

    void OnClick() override;

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int Count() const;
    void UpdateView();

    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
