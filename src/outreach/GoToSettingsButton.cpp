/*
 * A click opens the network settings even when no popup is set.
 */
#include "outreach/GoToSettingsButton.h"

#include "platform/device/UrlOpener.h"

namespace Game::Behaviours {

void GoToSettingsButton::OnClick() {
    if (Platform::GameObject* popup = _popup.Get()) popup->SetActive(false);
    Platform::UrlOpener().OpenNetworkSettings();
}

}  // namespace Game::Behaviours
