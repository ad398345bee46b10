/*
 * Keeps the shared-level strip in step with the current session. Enabling and each level update
 * run Refresh, which reads the session and sets the label, the strip and the objects hidden
 * meanwhile. The back button sends the session to the player's own level, and a refused code goes
 * to the toast.
 */
#include "play/SharedLevelStripBehaviour.h"

#include "levels/LevelCode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "play/LevelEntity.h"
#include "play/LevelSession.h"
#include "play/SharedLevelEntry.h"
#include "presentation/animations/ToastBehaviour.h"

namespace Game::Behaviours {

using Controllers::ILevelSession;

void SharedLevelStripBehaviour::OnEnable() {
    if (LevelEntity* level = _level.Get())
        _live += level->Updated.Subscribe(this, &SharedLevelStripBehaviour::OnLevelUpdated);
    if (Platform::Button* button = _backButton.Get())
        _live += button->onClick.Subscribe(this, &SharedLevelStripBehaviour::OnBack);
    _live += Controllers::SharedLevelEntry::Refused.Subscribe(this, &SharedLevelStripBehaviour::OnRefused);
    // Updates raised while this was disabled did not arrive, so the state is read once here.
    Refresh();
}

void SharedLevelStripBehaviour::OnDisable() {
    _live.Clear();
}

void SharedLevelStripBehaviour::OnLevelUpdated(bool) {
    Refresh();
}

void SharedLevelStripBehaviour::Refresh() {
    const ILevelSession* session = ILevelSession::Current();
    // Having no session counts as not shared, which hides the strip.
    const bool shared = session && session->IsShared();
    if (shared)
        if (Platform::Text* label = _label.Get())
            label->SetText(
                "Shared level \u00b7 " +
                LevelCode{session->Mode(), session->ChapterNo(), session->LevelNo()}.DisplayName());
    if (Platform::GameObject* strip = _strip.Get()) strip->SetActive(shared);
    // Repeated updates in the same state stop here and do not override what else may have switched
    // those objects. As _shownShared starts false, a first refresh on an ordinary level leaves
    // them alone too.
    if (shared == _shownShared) return;
    _shownShared = shared;
    for (auto& hidden : _hiddenWhileShared)
        if (Platform::GameObject* o = hidden.Get()) o->SetActive(!shared);
}

void SharedLevelStripBehaviour::OnBack() {
    if (ILevelSession* session = ILevelSession::Current()) session->BackToOwnLevel();
}

void SharedLevelStripBehaviour::OnRefused(std::string line) {
    if (ToastBehaviour* toast = _toast.Get()) toast->Show(line, kRefusedSeconds);
}

}  // namespace Game::Behaviours
