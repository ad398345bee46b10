/*
 * Sells one booster pack for the price in the config. Refresh reads cost and count into _data and
 * shows them, and OnClick charges from that same _data, so the player pays the price on display. A
 * refused purchase opens the shop; a successful one is logged, heard and felt, and then an icon
 * flies from the button to the booster counter. Awake has to save the count label's template
 * before the first Refresh overwrites it.
 */
#include "shop/BoosterOfferElementBehaviour.h"

#include "analytics/AnalyticsLogger.h"

#include "config/Config.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "presentation/animations/TransformTweens.h"
#include "record/Wallet.h"
#include "remote/RemoteConfigController.h"
#include "services/haptics/VibrationController.h"
#include "shop/CountTemplate.h"
#include "shop/ShopPanel.h"

namespace Game::Behaviours {

using Essentials::Controllers::Wallet;
using Models::Config;
using Presentation::TransformTweens;

namespace {

// Skip leaves the switch and shares the final return, so a value outside the enum would also get
// the skip balance.
const char* BalanceKey(BoosterType type) {
    switch (type) {
        case BoosterType::Key:
            return Wallet::KeyBooster;
        case BoosterType::Hint:
            return Wallet::HintBooster;
        case BoosterType::Skip:
            break;
    }
    return Wallet::SkipBooster;
}

}  // namespace

void BoosterOfferElementBehaviour::Awake() {
    // The label's scene text is kept because Refresh replaces it with the filled one; each later
    // fill starts again from this template.
    if (const Platform::Text* text = _countText.Get()) _countTextDefault = text->GetText();
}

void BoosterOfferElementBehaviour::OnEnable() {
    // Comes before the base subscribes to the button, so _data holds a real offer by the first
    // click.
    Refresh();
    ButtonClickBehaviour::OnEnable();
    // An open shop shows remote prices and sizes as soon as they come in force.
    if (Korvanta::RemoteConfigController::IsInitialized()) return;
    // The callback may run after this offer is destroyed, so it holds a Ref instead of this. An
    // inactive offer is skipped there, as its next activation refreshes it anyway.
    Platform::Ref<BoosterOfferElementBehaviour> self(this);
    Korvanta::RemoteConfigController::DoAfterInitialize([self](bool) {
        if (BoosterOfferElementBehaviour* offer = self.Get(); offer && offer->IsActiveAndEnabled())
            offer->Refresh();
    });
}

void BoosterOfferElementBehaviour::Refresh() {
    _data = Config::GetBoosterOffer(_costConfigKey, _countConfigKey);
    const auto [cost, count] = _data;
    if (Platform::Text* text = _countText.Get()) text->SetText(CountTemplate::Fill(_countTextDefault, count));
    if (Platform::Text* text = _costText.Get()) text->SetText(std::to_string(cost));
    if (Platform::Text* text = _multiplierText.Get()) text->SetText("x" + std::to_string(count));
}

void BoosterOfferElementBehaviour::OnClick() {
    const auto [cost, count] = _data;
    if (!Wallet::Buy(BalanceKey(_boosterType), count, cost)) {
        // The shop set in the scene comes first, with the shared instance as fallback; with
        // neither, the click does nothing more.
        ShopPanel* shop = _shopPanel ? _shopPanel.Get() : ShopPanel::Instance();
        if (shop) shop->Show(0);
        return;
    }
    if (count <= 0) return;  // a pack of nothing has no purchase to show
    Korvanta::AnalyticsHelper::AnalyticsLogger::LogBoosterPurchase(_boosterType, count);
    if (_audio) _audio->Play(_purchaseClip);
    if (Controllers::VibrationController* haptics = Controllers::VibrationController::Instance())
        haptics->PlaySelectionHaptic();
    FlyToCounter();
}

void BoosterOfferElementBehaviour::FlyToCounter() {
    Platform::GameObject* icon = _flyingIcon.Get();
    Platform::GameObject* counter = _boosterCounter.Get();
    const Platform::Button* button = _button.Get();
    // The purchase is complete by now, so a missing piece costs only the animation.
    if (!icon || !counter || !button) return;
    // Real time: the shop stops the game while it is open.
    Platform::TweenManager::Kill(TransformTweens::TargetOf(*icon));
    // Position and size are set afresh, so a flight started during an earlier one still leaves
    // from the button at 1.3 times size.
    icon->transform().SetWorldPosition(Platform::UiTree::WorldCenter(button->transform()));
    icon->transform().SetLocalScale({1.3f, 1.3f});
    icon->SetActive(true);
    // Shrinking from 1.3 to 0.8 takes as long as the move below, so the icon reaches its smallest
    // size on arrival.
    TransformTweens::Scale(*icon, 0.8f, _flightDuration).SetEase(Platform::Ease::InQuad).SetUpdate(true);
    // The flight ends long after this method returns, and either object may be destroyed
    // meanwhile; the Refs let the completion check each one separately.
    Platform::Ref<Platform::GameObject> iconRef(icon);
    Platform::Ref<Platform::GameObject> counterRef(counter);
    TransformTweens::MoveWorld(*icon, Platform::UiTree::WorldCenter(counter->transform()), _flightDuration)
        .SetEase(Platform::Ease::InOutCubic)
        .SetUpdate(true)
        .OnComplete([iconRef, counterRef] {
            if (Platform::GameObject* flown = iconRef.Get()) flown->SetActive(false);
            Platform::GameObject* landed = counterRef.Get();
            if (!landed) return;
            Platform::TweenManager::Kill(TransformTweens::TargetOf(*landed));
            // The pulse returns to the scale it starts from, so it must start at 1. Otherwise a
            // second landing in mid-pulse, say at 1.1, would leave the counter enlarged.
            landed->transform().SetLocalScale({1.0f, 1.0f});
            // Two yoyo loops make one pulse, up to 1.18 and back to 1, lasting 0.24 in all.
            TransformTweens::Scale(*landed, 1.18f, 0.12f)
                .SetEase(Platform::Ease::OutQuad)
                .SetLoops(2, Platform::LoopType::Yoyo)
                .SetUpdate(true);
        });
}

}  // namespace Game::Behaviours
