#include "rewards/TryAgainButton_LevelComplete.h"

#include "config/GameMode.h"
#include "play/LevelSession.h"
#include "record/AppData.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;

namespace {

GameMode CurrentMode() {
    return Controllers::ILevelSession::CurrentMode();
}

void Toggle(const Platform::Ref<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void TryAgainButton_LevelComplete::OnEnable() {
    TryAgainButton::OnEnable();
    const bool challenge = IsChallengeMode(CurrentMode());
    Toggle(_classicModeTryAgainContainer, !challenge);
    Toggle(_challengeModeTryAgainContainer, challenge);
    Toggle(_keyElement, challenge);
}

void TryAgainButton_LevelComplete::OnClick() {
    if (!IsChallengeMode(CurrentMode())) {
        TryAgain();
        return;
    }
    AppData& data = AppData::Instance();
    if (data.KeyBooster() <= 0) {
        if (KeyOffer* offer = _shopPanel.Get()) offer->Offer();
        return;
    }
    data.SetKeyBooster(data.KeyBooster() - 1);
    TryAgain();
}

}  // namespace Game::Behaviours
