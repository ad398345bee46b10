#include "menus/ModeButtonOrderUpdateBehaviour.h"

#include "config/Config.h"
#include "menus/ModeButtonBehaviour.h"
#include "platform/engine/GameObject.h"

namespace Game::Behaviours {

void ModeButtonOrderUpdateBehaviour::UpdateOrders() {
    using Models::Config;
    ModeButtonBehaviour* last = Config::MoveModeUnlockLevel() < Config::CountdownModeUnlockLevel()
                                    ? _countdownButton.Get()
                                    : _moveButton.Get();
    if (last) last->gameObject().SetAsLastSibling();
}

}  // namespace Game::Behaviours
