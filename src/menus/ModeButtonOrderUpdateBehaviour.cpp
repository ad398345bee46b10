/*
 * Awake defers the reordering until the remote configuration is initialised; UpdateOrders then
 * compares the two unlock levels and moves one button to the end.
 */
#include "menus/ModeButtonOrderUpdateBehaviour.h"

#include "config/Config.h"
#include "menus/ModeButtonBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "remote/RemoteConfigController.h"

namespace Game::Behaviours {

void ModeButtonOrderUpdateBehaviour::Awake() {
    Platform::Ref<ModeButtonOrderUpdateBehaviour> self(this);
    Korvanta::RemoteConfigController::DoAfterInitialize([self](bool) {
        if (ModeButtonOrderUpdateBehaviour* order = self.Get()) order->UpdateOrders();
    });
}

void ModeButtonOrderUpdateBehaviour::UpdateOrders() {
    using Models::Config;
    // With Moves at 3 and Countdown at 5, Countdown goes last; with both at 5 the strict
    // comparison fails and Moves does.
    ModeButtonBehaviour* last = Config::MoveModeUnlockLevel() < Config::CountdownModeUnlockLevel()
                                    ? _countdownButton.Get()
                                    : _moveButton.Get();
    if (last) last->gameObject().SetAsLastSibling();
}

}  // namespace Game::Behaviours
