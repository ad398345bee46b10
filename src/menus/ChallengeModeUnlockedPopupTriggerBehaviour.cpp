#include "menus/ChallengeModeUnlockedPopupTriggerBehaviour.h"

#include "config/Config.h"
#include "platform/ui/Graphic.h"
#include "record/AppData.h"
#include "remote/RemoteConfigController.h"
#include "screens/PanelBehaviour.h"
#include "screens/PopupQueueController.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;
using Essentials::Utilities::IntStat;

int ChallengeModeUnlockedPopupTriggerBehaviour::ChapterValue() const {
    return AppData::Stats().Get<IntStat>(_chapterStatKey).Value();
}

void ChallengeModeUnlockedPopupTriggerBehaviour::OnEnable() {
    _chapterAtStart = ChapterValue();
    _decided = false;
    if (!Korvanta::RemoteConfigController::IsDeciding()) {
        OnDecided();
        return;
    }
    // The unlock chapter may come from the remote decision: until it is made,
    // watch the chapter and judge it then, as the mode buttons do.
    _live += AppData::Stats()[_chapterStatKey].Changed.Subscribe(
        this, &ChallengeModeUnlockedPopupTriggerBehaviour::OnChapterChanged);
    Platform::Ref<ChallengeModeUnlockedPopupTriggerBehaviour> self(this);
    Korvanta::RemoteConfigController::DoAfterInitialize([self](bool) {
        if (ChallengeModeUnlockedPopupTriggerBehaviour* trigger = self.Get();
            trigger && trigger->IsActiveAndEnabled())
            trigger->OnDecided();
    });
}

void ChallengeModeUnlockedPopupTriggerBehaviour::OnDecided() {
    if (_decided) return;
    _decided = true;
    _live.Clear();
    _unlockLevel = Models::Config::GetModeUnlockLevel(_chapterRequirementConfigKey);
    if (_chapterAtStart >= _unlockLevel) return;  // open already: nothing to announce
    if (ChapterValue() >= _unlockLevel) {
        Announce();  // reached while the decision was awaited
        return;
    }
    _live += AppData::Stats()[_chapterStatKey].Changed.Subscribe(
        this, &ChallengeModeUnlockedPopupTriggerBehaviour::OnChapterChanged);
}

void ChallengeModeUnlockedPopupTriggerBehaviour::OnDisable() {
    _live.Clear();
}

void ChallengeModeUnlockedPopupTriggerBehaviour::OnChapterChanged() {
    if (!_decided || ChapterValue() < _unlockLevel) return;
    Announce();
}

void ChallengeModeUnlockedPopupTriggerBehaviour::Announce() {
    _live.Clear();
    if (Platform::Text* title = _titleText.Get()) title->SetText(_modeUnlockText);
    Platform::GameObject* popup = _popupContainer.Get();
    if (!popup) return;
    // After the popup being shown (the chapter's end, which passed the level), not over it.
    auto* panel = popup->GetComponent<PanelBehaviour>();
    Controllers::PopupQueueController* queue =
        panel ? Controllers::PopupQueueController::Instance() : nullptr;
    if (queue)
        queue->RegisterPopup(panel);
    else
        popup->SetActive(true);
}

}  // namespace Game::Behaviours
