#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Game::Behaviours {

// Picks the screen the game opens on: the main menu for a returning player
// when the configuration's StartInGame is off, else the playing screen
// (as the scene has it).
class OpeningScreenSetterBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::GameObject> _menu;
    // ----

    // Whether a run opens on the menu.
    static bool OpensOnMenu();

protected:
    void Awake() override;
};

}  // namespace Game::Behaviours
