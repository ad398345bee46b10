/*
 * Buttons that set the current mode's streak to zero on a click; the second one also completes its
 * level.
 */
#include "progress/streaks/StreakBreakButton.h"

#include "platform/log/Log.h"
#include "play/LevelEntity.h"
#include "play/LevelSession.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;

void StreakBreakButton::OnClick() {
    const GameMode mode = Controllers::ILevelSession::CurrentMode();
    AppData::Instance().SetCurrentStreak(mode, 0);
    Platform::Log::Info("<color=orange>Streak Lost</color>");
}

void StreakBreakLevelCompleteButton::OnClick() {
    // The reset comes first, so the streak is already 0 when Complete runs.
    StreakBreakButton::OnClick();
    if (LevelEntity* level = _level.Get()) level->Complete(true);
}

}  // namespace Game::Behaviours
