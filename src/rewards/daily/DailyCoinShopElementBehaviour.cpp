/*
 * Adds the shop's look to the daily coin claim: the amount in the text, a button that can be
 * pressed only when a rewarded source is set, and a note when it is not. The claim itself stays
 * with the base class.
 */
#include "rewards/daily/DailyCoinShopElementBehaviour.h"

#include "config/Config.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "rewards/daily/DailyClaim.h"
#include "shop/CountTemplate.h"

namespace Game::Behaviours {

void DailyCoinShopElementBehaviour::Awake() {
    // Kept as the template for every enable; OnEnable overwrites the text, so it could not be read
    // back from there.
    if (const Platform::Text* text = _earnCoinText.Get()) _earnCoinTextDefault = text->GetText();
}

void DailyCoinShopElementBehaviour::OnEnable() {
    ClaimDailyCoinButton::OnEnable();
    if (Platform::Text* text = _earnCoinText.Get())
        text->SetText(CountTemplate::Fill(_earnCoinTextDefault, Models::Config::DailyRewardCoin()));
    const bool offered = HasRewardedButton();
    if (Platform::GameObject* claim = _claimButton.Get())
        if (auto* button = claim->GetComponentInChildren<Platform::Button>(true))
            button->SetInteractable(offered);
    if (Platform::GameObject* note = _unavailableNote.Get()) note->SetActive(!offered);
}

void DailyCoinShopElementBehaviour::ClaimCoins() {
    ClaimDailyCoinButton::ClaimCoins();
    // Asks the record instead of assuming success, so the button also goes when the base call
    // found the day already claimed.
    if (!DailyClaim::IsClaimable(DailyClaim::kCoinClaimDayKey))
        if (Platform::GameObject* claim = _claimButton.Get()) claim->SetActive(false);
}

}  // namespace Game::Behaviours
