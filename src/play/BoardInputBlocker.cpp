/*
 * Combines named holds into one state and shows or hides the cover object accordingly.
 */
#include "play/BoardInputBlocker.h"

namespace Game::Behaviours {

void BoardInputBlocker::Hold(bool value, std::string_view reason) {
    _reasons.Lock(value, reason);
    if (Platform::GameObject* blocker = _blocker.Get()) blocker->SetActive(_reasons.IsLocked());
}

}  // namespace Game::Behaviours
