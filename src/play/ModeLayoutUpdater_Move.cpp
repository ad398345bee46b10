/*
 * Switches the Moves display and its counter on and off together; either may be absent.
 */
#include "play/ModeLayoutUpdater_Move.h"

#include "play/MoveCounterBehaviour.h"

namespace Game::Behaviours {

void ModeLayoutUpdater_Move::Enter() {
    // The display goes first, so listeners enabled with it can hear the starting count the counter
    // raises in OnEnable.
    if (Platform::GameObject* display = _moveCounterElement.Get()) display->SetActive(true);
    if (MoveCounterBehaviour* counter = _moveCounter.Get()) counter->SetEnabled(true);
}

void ModeLayoutUpdater_Move::Exit() {
    if (Platform::GameObject* display = _moveCounterElement.Get()) display->SetActive(false);
    if (MoveCounterBehaviour* counter = _moveCounter.Get()) counter->SetEnabled(false);
}

}  // namespace Game::Behaviours
