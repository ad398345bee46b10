/*
 * Subscribes to the chapter stat only while the chapter is below the unlock level. When a change
 * reaches that level, the subscription is dropped, the title is set and the popup goes to the
 * queue. Disabling the component also ends the watch.
 */
#include "menus/ChallengeModeUnlockedPopupTriggerBehaviour.h"

#include "config/Config.h"
#include "platform/ui/Graphic.h"
#include "record/AppData.h"
#include "screens/PanelBehaviour.h"
#include "screens/PopupQueueController.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;
using Essentials::Utilities::IntStat;

int ChallengeModeUnlockedPopupTriggerBehaviour::ChapterValue() const {
    return AppData::Stats().Get<IntStat>(_chapterStatKey).Value();
}

void ChallengeModeUnlockedPopupTriggerBehaviour::OnEnable() {
    // Read again on each enable, and kept so that OnChapterChanged compares with the same level.
    _unlockLevel = Models::Config::GetModeUnlockLevel(_chapterRequirementConfigKey);
    if (ChapterValue() < _unlockLevel)
        _live += AppData::Stats()[_chapterStatKey].Changed.Subscribe(
            this, &ChallengeModeUnlockedPopupTriggerBehaviour::OnChapterChanged);
}

void ChallengeModeUnlockedPopupTriggerBehaviour::OnDisable() {
    _live.Clear();
}

void ChallengeModeUnlockedPopupTriggerBehaviour::OnChapterChanged() {
    // A jump past the level counts too: with unlock level 5, going from 4 to 6 announces.
    if (ChapterValue() < _unlockLevel) return;
    // Dropped before anything is shown, so further chapter changes do not announce again.
    _live.Clear();
    if (Platform::Text* title = _titleText.Get()) title->SetText(_modeUnlockText);
    Platform::GameObject* popup = _popupContainer.Get();
    if (!popup) return;
    // After the popup being shown (the chapter's end, which passed the level), not over it.
    auto* panel = popup->GetComponent<PanelBehaviour>();
    // The queue takes panels, so a popup without a PanelBehaviour, or a scene without a queue,
    // falls back to direct activation.
    Controllers::PopupQueueController* queue =
        panel ? Controllers::PopupQueueController::Instance() : nullptr;
    if (queue)
        queue->RegisterPopup(panel);
    else
        popup->SetActive(true);
}

}  // namespace Game::Behaviours
