/*
 * Puts a streak warning between the home button and its usual action. A click shows the warning
 * when leaving would cost a streak; otherwise the base class handles it.
 */
#include "rewards/HomeButtonBehaviour.h"

#include "config/Config.h"
#include "play/CountdownBehaviour.h"
#include "play/LevelEntity.h"
#include "play/LevelExtension_Input.h"
#include "play/LevelSession.h"
#include "progress/streaks/StreakBreakPopup.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;
using Models::Config;

bool HomeButtonBehaviour::WarnsBeforeLeaving() const {
    const LevelEntity* level = _level.Get();
    if (level == nullptr || !level->Data()) return false;
    // With no streak there is nothing to lose, and the warning would be false.
    if (AppData::Instance().GetCurrentStreak(level->Data()->Mode) <= 0) return false;
    // A shared level keeps no streak to break.
    const Controllers::ILevelSession* session = Controllers::ILevelSession::Current();
    if (session && session->IsShared()) return false;
    const LevelExtension_Input* input = level->Input();
    // Without an input extension the level counts as untouched, so no warning appears.
    const bool moved = input && input->FirstMoveMade();
    switch (level->Data()->Mode) {
        case GameMode::Moves:
            return moved;
        case GameMode::Countdown: {
            const CountdownBehaviour* countdown = _countdownBehaviour.Get();
            if (countdown == nullptr) return false;
            // With 120 in total and 100 remaining, 20 have elapsed; an allowed exit time of 15
            // then warns, provided a move was made.
            const float elapsed = countdown->TotalTime() - countdown->RemainingTime();
            return moved && elapsed >= static_cast<float>(Config::CountdownAllowingExitTime());
        }
        case GameMode::Classic:
            // Classic never warns, whatever the streak.
            break;
    }
    return false;
}

void HomeButtonBehaviour::OnClick() {
    StreakBreakPopup* warning = _streakBreakPopup.Get();
    // Without a warning popup in the scene, the click leaves directly.
    if (warning && WarnsBeforeLeaving()) {
        warning->Show(true);
        return;
    }
    PopupButtonBehaviour::OnClick();
}

}  // namespace Game::Behaviours
