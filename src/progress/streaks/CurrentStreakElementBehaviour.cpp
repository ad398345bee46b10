/*
 * Shows the current streak of the level's mode and hides the container while the streak is short.
 * Enabling subscribes to level updates and also refreshes at once, so level data already present
 * shows without waiting for an update.
 */
#include "progress/streaks/CurrentStreakElementBehaviour.h"

#include <string>

#include "platform/ui/Graphic.h"
#include "play/LevelEntity.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;

void CurrentStreakElementBehaviour::OnEnable() {
    if (LevelEntity* level = _level.Get())
        _live += level->Updated.Subscribe(this, &CurrentStreakElementBehaviour::OnLevelUpdated);
    UpdateElementState();
}

void CurrentStreakElementBehaviour::OnDisable() {
    _live.Clear();
}

void CurrentStreakElementBehaviour::OnLevelUpdated(bool) {
    UpdateElementState();
}

void CurrentStreakElementBehaviour::UpdateElementState() {
    const LevelEntity* level = _level.Get();
    // Without level data the mode is unknown, so the badge keeps its previous state.
    if (level == nullptr || !level->Data()) return;
    const int streak = AppData::Instance().GetCurrentStreak(level->Data()->Mode);
    Platform::GameObject* container = _container.Get();
    // A streak of 2 hides the container and leaves the old number in the text.
    if (streak < kShownFrom) {
        if (container) container->SetActive(false);
        return;
    }
    if (Platform::Text* text = _streakCountText.Get()) text->SetText(std::to_string(streak));
    if (container) container->SetActive(true);
}

}  // namespace Game::Behaviours
