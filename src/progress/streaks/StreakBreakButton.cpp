#include "progress/streaks/StreakBreakButton.h"

#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Controllers::LevelController;
using Essentials::Controllers::AppData;

void StreakBreakButton::OnEnable() {
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &StreakBreakButton::OnClick);
}

void StreakBreakButton::OnDisable() {
    _live.Clear();
}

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
