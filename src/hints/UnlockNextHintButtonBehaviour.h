#pragma once

#include <string>

#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "screens/ButtonClickBehaviour.h"

namespace Game::Behaviours {

// Buys the next hint step for one Hint booster. With none held it opens the
// booster shop at its boosters tab once the game has a shop; without one it
// stays dimmed, as there is nothing to buy with.
class UnlockNextHintButtonBehaviour
    : public Platform::Clonable<UnlockNextHintButtonBehaviour, ButtonClickBehaviour> {
public:
    static constexpr int kShopBoostersTab = 1;

    Platform::Event<> Consumed;

    // ---- set in the scene ----
    std::string _hintStatKey = "HintBooster";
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
