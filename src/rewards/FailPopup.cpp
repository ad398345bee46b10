/*
 * Each time it is enabled, the popup hides the objects of all modes, credits the configured coins
 * and then shows the objects of the current mode. Enabling it is therefore what pays the player.
 */
#include "rewards/FailPopup.h"

#include <string>

#include "config/Config.h"
#include "platform/ui/Graphic.h"
#include "play/LevelSession.h"
#include "record/Wallet.h"

namespace Game::Behaviours {

using Models::Config;

void FailPopup::ClearModes() {
    for (auto& [mode, container] : _modeObjects)
        for (auto& item : container.Items)
            if (Platform::GameObject* o = item.Get()) o->SetActive(false);
}

void FailPopup::OnEnable() {
    // The popup may have last opened in another mode, whose objects would otherwise stay visible.
    ClearModes();
    const int coin = Config::FailCoin();
    if (coin > 0) {
        Essentials::Controllers::Wallet::Credit(Essentials::Controllers::Wallet::Coin, coin);
        if (Platform::Text* text = _coinText.Get()) text->SetText("+" + std::to_string(coin));
        if (Platform::GameObject* row = _coinContainer.Get()) row->SetActive(true);
    } else if (Platform::GameObject* row = _coinContainer.Get()) {
        // With nothing to pay, the row is hidden and the wallet is left alone.
        row->SetActive(false);
    }
    const GameMode mode = Controllers::ILevelSession::CurrentMode();
    const auto it = _modeObjects.find(mode);
    // A mode without an entry shows no objects of its own.
    if (it == _modeObjects.end()) return;
    for (auto& item : it->second.Items)
        if (Platform::GameObject* o = item.Get()) o->SetActive(true);
}

}  // namespace Game::Behaviours
