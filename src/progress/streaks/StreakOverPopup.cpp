#include "progress/streaks/StreakOverPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "play/LevelController.h"
#include "play/LevelEntity.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Controllers::LevelController;
using Essentials::Controllers::AppData;

void StreakOverPopup::OnEnable() {
    if (Platform::Button* button = _continueButton.Get()) {
        button->onClick.Subscribe(this, &StreakOverPopup::OnContinue);
        _bound = true;
    }
}

void StreakOverPopup::OnDisable() {
    Unbind();
}

void StreakOverPopup::Unbind() {
    if (!_bound) return;
    _bound = false;
    if (Platform::Button* button = _continueButton.Get())
        button->onClick.Unsubscribe(this, &StreakOverPopup::OnContinue);
}

void StreakOverPopup::OnContinue() {
    if (!_bound) return;
    Unbind();
    LevelEntity* level = _level.Get();
    if (level) level->OpenGameEndPopups();
    GameMode mode = AppData::Instance().Mode();
    if (level && level->Data())
        mode = level->Data()->Mode;
    else if (const LevelController* controller = LevelController::Instance())
        mode = controller->Mode();
    AppData::Instance().SetCurrentStreak(mode, 0);
    Platform::Log::Info("<color=orange>Streak Lost</color>");
    gameObject().SetActive(false);
}

}  // namespace Game::Behaviours
