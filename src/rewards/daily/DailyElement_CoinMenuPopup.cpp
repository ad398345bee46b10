/*
 * Decides when the coin offer may come up over the menu, fills in its text, and turns a claim into
 * a coin flight that pays the balance. CheckState runs again whenever a panel closes, but leaves a
 * target already on screen alone; CanActivate then applies the conditions and Offer stamps the
 * time the next check measures from. The flight's debt sits in _credit, which is settled on
 * disable, pause and quit.
 */
#include "rewards/daily/DailyElement_CoinMenuPopup.h"

#include "config/Config.h"
#include "framework/extensions/ComponentExtensions.h"
#include "outreach/InternetConnectionController.h"
#include "platform/engine/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Graphic.h"
#include "presentation/currency/MovingParticleAnimator.h"
#include "rewards/daily/ClaimDailyCoinButton.h"
#include "screens/PanelBehaviour.h"
#include "shop/CountTemplate.h"

namespace Game::Behaviours {

void DailyElement_CoinMenuPopup::Awake() {
    // Kept before Offer overwrites the text: filling an already filled text would find no "$Count"
    // to replace.
    if (const Platform::Text* text = _messageText.Get()) _messageTextDefault = text->GetText();
}

void DailyElement_CoinMenuPopup::OnEnable() {
    DailyOfferPopupBehaviour::OnEnable();
    _live += PanelBehaviour::Closed.Subscribe(this, &DailyElement_CoinMenuPopup::OnPanelClosed);
    if (ClaimDailyCoinButton* claim = _claimButton.Get())
        _live += claim->Claimed.Subscribe(this, &DailyElement_CoinMenuPopup::OnClaim);
}

void DailyElement_CoinMenuPopup::OnDisable() {
    _live.Clear();
    _credit.Settle();
    DailyOfferPopupBehaviour::OnDisable();
}

void DailyElement_CoinMenuPopup::OnApplicationPause(bool paused) {
    if (paused) _credit.Settle();
}

void DailyElement_CoinMenuPopup::OnApplicationQuit() {
    _credit.Settle();
}

bool DailyElement_CoinMenuPopup::TargetOpen() const {
    const Platform::GameObject* target = _target.Get();
    return target && target->ActiveSelf();
}

void DailyElement_CoinMenuPopup::CheckState() {
    // An offer on screen stays until the player answers it.
    if (!TargetOpen()) DailyOfferPopupBehaviour::CheckState();
}

void DailyElement_CoinMenuPopup::OnPanelClosed(const std::string&) {
    CheckState();
}

bool DailyElement_CoinMenuPopup::OtherPopupOpen() const {
    const auto* own = Popup().GetComponent<PanelBehaviour>();
    // If the popup's root carries no PanelBehaviour, any open panel except the menu blocks the
    // offer.
    for (const std::string& id : PanelBehaviour::OpenIds())
        if (id != kMenuPanelId && (!own || id != own->Id())) return true;
    return false;
}

bool DailyElement_CoinMenuPopup::CanActivate() {
    const ClaimDailyCoinButton* claim = _claimButton.Get();
    if (!claim || !claim->HasRewardedButton()) return false;
    // No video offer the game knows it cannot play, and one popup at a time:
    // it waits for the others to close (each close checks again).
    if (!Essentials::Controllers::InternetConnectionController::HasConnection() || OtherPopupOpen())
        return false;
    if (!DailyOfferPopupBehaviour::CanActivate()) return false;
    // A gift stat that cannot be read is not claimable either, so it does not hold the coins back.
    if (DailyClaim::IsClaimable(_giftClaimDay)) return false;
    // With the preference unset the default of 1 counts as ads on.
    if (_askedForCoin && Platform::PlayerPrefs::GetInt(kShowAdsKey, 1) == 0) return false;
    _askedForCoin = true;
    // With the default 30 seconds, an offer made at 100 s blocks a check at 125 s and lets one at
    // 131 s through.
    return Platform::Time::unscaledTime() - _lastAskTime > _openDelay;
}

void DailyElement_CoinMenuPopup::Offer() {
    if (Platform::Text* text = _messageText.Get())
        text->SetText(CountTemplate::Fill(_messageTextDefault, Models::Config::DailyRewardCoin()));
    DailyOfferPopupBehaviour::Offer();
    _lastAskTime = Platform::Time::unscaledTime();
}

void DailyElement_CoinMenuPopup::OnClaim() {
    _claimSound.Play();
    _credit.Fly(_coinParticleAnimator.Get(), Models::Config::DailyRewardCoin(), _arriveSound);
    // The closing runs on its own timer, not on the landing; if coins are still flying when the
    // popup is disabled, OnDisable pays them.
    Essentials::Extensions::ComponentExtensions::DoAfterTime(this, _closeDelay, [this] { ClosePopup(); });
}

}  // namespace Game::Behaviours
