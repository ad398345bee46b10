/*
 * Adds free reopening to the paid click of the base class. UpdateView rereads the mode's stored
 * hint state, UsedForThisLevel compares it with the session's chapter and level, and OnClick then
 * opens the panel directly or goes through the base payment, which ends in UseBooster.
 */
#include "hints/HintButtonBehaviour.h"

#include "play/LevelEntity.h"
#include "play/LevelSession.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Controllers::ILevelSession;

void HintButtonBehaviour::OnEnable() {
    // The base call already runs this class's UpdateView, so the hint state is loaded before level
    // updates are subscribed.
    BoosterButtonBehaviour::OnEnable();
    if (LevelEntity* level = _level.Get())
        _live += level->Updated.Subscribe(this, &HintButtonBehaviour::OnLevelUpdated);
}

void HintButtonBehaviour::OnDisable() {
    BoosterButtonBehaviour::OnDisable();
    _live.Clear();
}

bool HintButtonBehaviour::UsedForThisLevel() const {
    const ILevelSession* session = ILevelSession::Current();
    return session && _levelHintState.Level.x == session->ChapterNo() &&
           _levelHintState.Level.y == session->LevelNo();
}

void HintButtonBehaviour::UpdateView() {
    BoosterButtonBehaviour::UpdateView();
    _levelHintState =
        Essentials::Controllers::AppData::Instance().GetLevelHintState(ILevelSession::CurrentMode());
    if (!UsedForThisLevel()) return;
    if (Platform::GameObject* price = _purchaseCostsContainer.Get()) price->SetActive(false);
    // Overrides the look the base has just drawn, even with a count of 0.
    ShowLook(true);
}

void HintButtonBehaviour::OnLevelUpdated(bool) {
    // The count comes back on another level: the view shows it unless paid.
    UpdateView();
}

void HintButtonBehaviour::OnClick() {
    if (UsedForThisLevel()) {
        ShowPanel();
        return;
    }
    BoosterButtonBehaviour::OnClick();
}

void HintButtonBehaviour::UseBooster() {
    ShowPanel();
    Consumed.Raise();
    // Comes last so that the hint state is reread after the panel was opened and Consumed was
    // raised.
    UpdateView();
}

void HintButtonBehaviour::ShowPanel() {
    if (Platform::GameObject* panel = _hintPopup.Get()) panel->SetActive(true);
}

}  // namespace Game::Behaviours
