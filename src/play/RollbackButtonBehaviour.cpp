#include "play/RollbackButtonBehaviour.h"

#include "play/LevelExtension_Input.h"

namespace Game::Behaviours {

void RollbackButtonBehaviour::Tap() {
    if (!Interactable()) return;
    Selected.Raise(this);
    if (LevelExtension_Input* input = _levelInput.Get()) input->Rollback();
}

}  // namespace Game::Behaviours
