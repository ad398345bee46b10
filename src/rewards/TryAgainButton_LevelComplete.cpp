/*
 * Runs the retry of a won level, free or for a Key by mode. Enabling picks the matching look, and
 * a tap decides the price.
 */
#include "rewards/TryAgainButton_LevelComplete.h"

#include "config/GameMode.h"
#include "play/LevelSession.h"
#include "record/Wallet.h"

namespace Game::Behaviours {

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
    // The mode is read again at the tap, not remembered from OnEnable.
    if (!IsChallengeMode(CurrentMode())) {
        TryAgain();
        return;
    }
    // The Key is taken before the reload; a failed debit returns early, so the popup stays open.
    if (!Essentials::Controllers::Wallet::Debit(Essentials::Controllers::Wallet::KeyBooster, 1)) {
        if (KeyOffer* offer = _shopPanel.Get()) offer->Offer();
        return;
    }
    TryAgain();
}

}  // namespace Game::Behaviours
