/*
 * Shows one object, then hides the other; an unset reference is skipped without affecting the
 * other.
 */
#include "rewards/PopupButtonBehaviour.h"

namespace Game::Behaviours {

void PopupButtonBehaviour::OnClick() {
    if (Platform::GameObject* hint = _hint.Get()) hint->SetActive(true);
    if (Platform::GameObject* close = _objectToClose.Get()) close->SetActive(false);
}

}  // namespace Game::Behaviours
