/*
 * Handles the continue button of a lost-streak popup. The button is connected while the component
 * is enabled, and the first click clears that connection before anything else happens.
 */
#include "progress/streaks/StreakOverPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "play/LevelEntity.h"
#include "play/LevelSession.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;

void StreakOverPopup::OnEnable() {
    if (Platform::Button* button = _continueButton.Get())
        _live += button->onClick.Subscribe(this, &StreakOverPopup::OnContinue);
}

void StreakOverPopup::OnDisable() {
    _live.Clear();
}

void StreakOverPopup::OnContinue() {
    // Acts once per showing: a second tap, or a call while hidden, does nothing.
    if (!_live.Clear()) return;
    LevelEntity* level = _level.Get();
    // Runs before the reset below, so whatever it reads of the streak during this call is still
    // the old value.
    if (level) level->OpenGameEndPopups();
    // Without a level or its data, the session's current mode decides which streak is cleared.
    const GameMode mode =
        level && level->Data() ? level->Data()->Mode : Controllers::ILevelSession::CurrentMode();
    AppData::Instance().SetCurrentStreak(mode, 0);
    Platform::Log::Info("<color=orange>Streak Lost</color>");
    gameObject().SetActive(false);
}

}  // namespace Game::Behaviours
