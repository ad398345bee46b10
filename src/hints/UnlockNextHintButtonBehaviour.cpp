/*
 * Keeps a hint button's look in step with the stored hint count and handles its clicks. Enabling
 * subscribes to the stat and draws once; each later change redraws. A click with hints held debits
 * one and then raises Consumed, leaving the unlocking itself to whoever listens; a click with none
 * leads to the shop.
 */
#include "hints/UnlockNextHintButtonBehaviour.h"

#include <string>

#include "config/Config.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "record/AppData.h"
#include "record/Wallet.h"
#include "shop/ShopPanel.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;
using Essentials::Utilities::IntStat;

void UnlockNextHintButtonBehaviour::OnEnable() {
    ButtonClickBehaviour::OnEnable();
    // An unknown key gets no subscription, and Count reads it as 0, so the button then shows the
    // coin price.
    if (AppData::Stats().Contains(_hintStatKey))
        _live += AppData::Stats()[_hintStatKey].Changed.Subscribe(this,
                                                                  &UnlockNextHintButtonBehaviour::UpdateView);
    UpdateView();
}

void UnlockNextHintButtonBehaviour::OnDisable() {
    ButtonClickBehaviour::OnDisable();
    _live.Clear();
}

int UnlockNextHintButtonBehaviour::Count() const {
    return AppData::Stats().Contains(_hintStatKey) ? AppData::Stats().Get<IntStat>(_hintStatKey).Value() : 0;
}

void UnlockNextHintButtonBehaviour::UpdateView() {
    const bool held = Count() > 0;
    // With no hints held a click can only open the shop, so the button needs a shop to be
    // interactable.
    if (Platform::Button* button = _button.Get())
        button->SetInteractable(held || ShopPanel::Instance() != nullptr);
    if (Platform::Text* cost = _costText.Get())
        cost->SetText(held ? "1" : std::to_string(Models::Config::HintOfferOneCost()));
    if (Platform::GameObject* icon = _hintCostIcon.Get()) icon->SetActive(held);
    if (Platform::GameObject* icon = _coinCostIcon.Get()) icon->SetActive(!held);
}

void UnlockNextHintButtonBehaviour::OnClick() {
    const int count = Count();
    if (count <= 0) {
        if (ShopPanel* shop = ShopPanel::Instance()) shop->Show(kShopBoostersTab);
        return;
    }
    // Consumed must follow a successful debit, or a hint step would be given without payment.
    if (!Essentials::Controllers::Wallet::Debit(_hintStatKey, 1)) return;
    Consumed.Raise();
}

// Covers the inherited _button as well; a new scene reference in this class needs its own line
// here.
void UnlockNextHintButtonBehaviour::RemapReferences(const Platform::CloneMap& map) {
    _button = map.Map(_button.Get());
    _costText = map.Map(_costText.Get());
    _hintCostIcon = map.Map(_hintCostIcon.Get());
    _coinCostIcon = map.Map(_coinCostIcon.Get());
}

}  // namespace Game::Behaviours
