/*
 * Asks the device afresh at every click, and opens the popup only when there is no connection.
 */
#include "outreach/InternetRequiredButtonBehaviour.h"

#include "outreach/InternetConnectionController.h"

namespace Game::Behaviours {

void InternetRequiredButtonBehaviour::OnClick() {
    if (Essentials::Controllers::InternetConnectionController::HasConnection()) return;
    if (Platform::GameObject* popup = _noConnectionPopup.Get()) popup->SetActive(true);
}

}  // namespace Game::Behaviours
