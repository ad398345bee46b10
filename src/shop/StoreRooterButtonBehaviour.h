#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "screens/ButtonClickBehaviour.h"

namespace Game::Behaviours {

class ShopPanel;

// A shortcut into the shop: opens it on its own tab, and closes the screen
// it sits on when asked (a popup that sends the player shopping).
class StoreRooterButtonBehaviour : public ButtonClickBehaviour {
public:
    // ---- set in the scene ----
    Platform::Ref<ShopPanel> _shopPanel;  // the scene's shop when absent
    int _index = 0;
    bool _closeOnClick = false;
    Platform::Ref<Platform::GameObject> _container;
    // ----

    void OnClick() override;
};

}  // namespace Game::Behaviours
