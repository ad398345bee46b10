/*
 * Shows a pointer to the progress map on Classic chapter 2, level 1, until the map has been opened
 * once. OnEnable subscribes to level updates only while the invitation can still matter. Each
 * update shows or hides the pointer and listens for panels accordingly, and opening the map ends
 * both subscriptions and saves the flag.
 */
#include "hints/ProgressClickTutorialBehaviour.h"

#include "platform/store/PlayerPrefs.h"
#include "play/LevelEntity.h"
#include "play/LevelSession.h"
#include "record/AppData.h"
#include "screens/PanelBehaviour.h"

namespace Game::Behaviours {

using Controllers::ILevelSession;

void ProgressClickTutorialBehaviour::OnEnable() {
    const auto& data = Essentials::Controllers::AppData::Instance();
    if (Platform::PlayerPrefs::GetInt(kShowedKey, 0) == 1) return;
    // Progress at chapter 2, level 1 still passes; chapter 2, level 2 and anything later does not.
    if (data.Chapter() > 2 || (data.Chapter() == 2 && data.Level() >= 2)) return;
    if (LevelEntity* level = _level.Get())
        _live += level->Updated.Subscribe(this, &ProgressClickTutorialBehaviour::OnLevelUpdated);
}

void ProgressClickTutorialBehaviour::OnDisable() {
    _live.Clear();
    _panels.Clear();
}

void ProgressClickTutorialBehaviour::OnLevelUpdated(bool) {
    const ILevelSession* session = ILevelSession::Current();
    const bool invite = session && !session->IsShared() && session->Mode() == GameMode::Classic &&
                        session->ChapterNo() == 2 && session->LevelNo() == 1;
    // Only the level that invites shows the pointer; the others leave it hidden.
    ShowPointer(invite);
    if (!invite) {
        _panels.Clear();
        return;
    }
    // The level may update repeatedly while inviting; without this test each update would add
    // another subscription.
    if (_panels.Empty())
        _panels += PanelBehaviour::Opened.Subscribe(this, &ProgressClickTutorialBehaviour::OnPanelOpened);
}

void ProgressClickTutorialBehaviour::OnPanelOpened(const std::string& panelId) {
    if (panelId != kProgressPanelId) return;
    // Dropping the level subscription too keeps a later update from showing the pointer again
    // before the next enabling, when the saved flag takes over.
    _live.Clear();
    _panels.Clear();
    ShowPointer(false);
    Platform::PlayerPrefs::SetInt(kShowedKey, 1);
}

void ProgressClickTutorialBehaviour::ShowPointer(bool shown) {
    if (Platform::GameObject* pointer = _tutorialContainer.Get()) pointer->SetActive(shown);
}

}  // namespace Game::Behaviours
