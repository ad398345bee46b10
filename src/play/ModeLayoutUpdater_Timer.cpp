/*
 * Switches the countdown display and the clock behaviour on and off as a pair, the display first
 * both ways. Each reference is checked by itself, so one may be absent.
 */
#include "play/ModeLayoutUpdater_Timer.h"

#include "play/CountdownBehaviour.h"

namespace Game::Behaviours {

void ModeLayoutUpdater_Timer::Enter() {
    if (Platform::GameObject* display = _countdownElement.Get()) display->SetActive(true);
    if (CountdownBehaviour* countdown = _countdownBehaviour.Get()) countdown->SetEnabled(true);
}

void ModeLayoutUpdater_Timer::Exit() {
    if (Platform::GameObject* display = _countdownElement.Get()) display->SetActive(false);
    if (CountdownBehaviour* countdown = _countdownBehaviour.Get()) countdown->SetEnabled(false);
}

}  // namespace Game::Behaviours
