#include "rewards/TryAgainButton_Key.h"

#include "record/AppData.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;

void TryAgainButton_Key::OnClick() {
    AppData& data = AppData::Instance();
    if (data.KeyBooster() <= 0) {
        if (KeyOffer* offer = _shopPanel.Get()) offer->Offer();
        return;
    }
    data.SetKeyBooster(data.KeyBooster() - 1);
    // The level-replay analytics event (chapter, level, mode and _replayReason)
    // goes here once the game reports analytics.
    TryAgain();
}

}  // namespace Game::Behaviours
