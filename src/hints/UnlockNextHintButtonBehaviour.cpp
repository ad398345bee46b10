#include "hints/UnlockNextHintButtonBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "record/AppData.h"
#include "record/Wallet.h"
#include "shop/ShopPanel.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;
using Essentials::Utilities::IntStat;

void UnlockNextHintButtonBehaviour::OnEnable() {
    ButtonClickBehaviour::OnEnable();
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
    if (Platform::Button* button = _button.Get())
        button->SetInteractable(Count() > 0 || ShopPanel::Instance() != nullptr);
}

void UnlockNextHintButtonBehaviour::OnClick() {
    const int count = Count();
    if (count <= 0) {
        if (ShopPanel* shop = ShopPanel::Instance()) shop->Show(kShopBoostersTab);
        return;
    }
    if (!Essentials::Controllers::Wallet::Debit(_hintStatKey, 1)) return;
    Consumed.Raise();
}

void UnlockNextHintButtonBehaviour::RemapReferences(const Platform::CloneMap& map) {
    _button = map.Map(_button.Get());
}

}  // namespace Game::Behaviours
