#include "progress/streaks/StreakBreakButton.h"

#include "platform/log/Log.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Controllers::LevelController;
using Essentials::Controllers::AppData;

void StreakBreakButton::OnClick() {
    const LevelController* controller = LevelController::Instance();
    const GameMode mode = controller ? controller->Mode() : AppData::Instance().Mode();
    AppData::Instance().SetCurrentStreak(mode, 0);
    Platform::Log::Info("<color=orange>Streak Lost</color>");
}

void StreakBreakLevelCompleteButton::OnClick() {
    StreakBreakButton::OnClick();
    if (LevelEntity* level = _level.Get()) level->Complete(true);
}

}  // namespace Game::Behaviours
