/*
 * Draws one button as either a held-booster count or a coin price, and turns a click into one
 * debit followed by the subclass's UseBooster(). OnEnable draws first and then subscribes, so
 * later count changes redraw the view until OnDisable clears the subscription. UpdateView also
 * stores the price in _coinCost, which OnClick charges, so a coin purchase costs the figure last
 * drawn.
 */
#include "hints/BoosterButtonBehaviour.h"

#include <variant>

#include "config/Config.h"
#include "platform/engine/Ref.h"
#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "record/AppData.h"
#include "record/Wallet.h"
#include "remote/RemoteConfigController.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;
using Essentials::Utilities::IntStat;

namespace {

IntStat* CountStat(const std::string& key) {
    // The check keeps an unknown key from reaching Get. Callers take null as nothing held: Count()
    // gives 0 and OnEnable subscribes to nothing.
    if (!AppData::Stats().Contains(key)) {
        Platform::Log::Error("No booster count under \"" + key + "\"");
        return nullptr;
    }
    return &AppData::Stats().Get<IntStat>(key);
}

// A catalogue key costs what the catalogue gives (its default included), so
// the button and the shop agree; any other key costs the fallback price.
int PriceUnder(const std::string& key) {
    if (Models::Config::ConfigDefinitions().contains(key)) {
        const Models::ConfigValue value = Models::Config::Read(key);
        // A catalogue value of another type than int falls through to the fallback read below.
        if (const int* price = std::get_if<int>(&value)) return *price;
    }
    return Models::Config::GetIntConfig(key, BoosterButtonBehaviour::kDefaultCoinCost);
}

void SetShown(const Platform::Ref<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* go = object.Get()) go->SetActive(shown);
}

}  // namespace

void BoosterButtonBehaviour::OnEnable() {
    if (Platform::Button* button = _button.Get()) button->SetInteractable(true);
    UpdateView();
    ButtonClickBehaviour::OnEnable();
    if (IntStat* stat = CountStat(_boosterStatKey))
        _live += stat->Changed.Subscribe(this, &BoosterButtonBehaviour::OnStatValueChanged);
    // The price may change once remote values come in force.
    if (Korvanta::RemoteConfigController::IsInitialized()) return;
    // The callback may run after this button is destroyed or disabled, so it holds a weak handle.
    // A disabled button can skip the redraw because OnEnable draws again.
    Platform::Ref<BoosterButtonBehaviour> self(this);
    Korvanta::RemoteConfigController::DoAfterInitialize([self](bool) {
        if (BoosterButtonBehaviour* booster = self.Get(); booster && booster->IsActiveAndEnabled())
            booster->UpdateView();
    });
}

void BoosterButtonBehaviour::OnDisable() {
    if (Platform::Button* button = _button.Get()) button->SetInteractable(false);
    ButtonClickBehaviour::OnDisable();
    _live.Clear();
}

int BoosterButtonBehaviour::Count() const {
    const IntStat* stat = CountStat(_boosterStatKey);
    return stat ? stat->Value() : 0;
}

void BoosterButtonBehaviour::ShowLook(bool held) {
    SetShown(_disabledIcon, !held);
    SetShown(_enabledIcon, held);
}

void BoosterButtonBehaviour::UpdateView() {
    const int count = Count();
    if (Platform::Text* text = _countText.Get()) text->SetText(std::to_string(count));
    const bool held = count > 0;
    SetShown(_purchaseCostsContainer, !held);
    ShowLook(held);
    // With 2 held the text is "2", the price is hidden and _coinCost keeps its earlier value. With
    // 0 held and a price of 150, the price area shows "150".
    if (held) return;
    _coinCost = PriceUnder(_boosterOfferOneCostConfigKey);
    if (Platform::Text* text = _purchaseCostText.Get()) text->SetText(std::to_string(_coinCost));
}

void BoosterButtonBehaviour::OnStatValueChanged() {
    UpdateView();
}

void BoosterButtonBehaviour::OnClick() {
    // The payment and what the use records are one unit.
    Platform::PlayerPrefs::Transaction unit;
    const bool paid = Count() > 0 ? Essentials::Controllers::Wallet::Debit(_boosterStatKey, 1)
                                  : Essentials::Controllers::Wallet::Debit(
                                        Essentials::Controllers::Wallet::Coin, _coinCost);
    if (!paid) {
        SetShown(_notEnoughCoinsPopup, true);
        return;
    }
    // Reached only after a successful debit, and while `unit` is still in scope, so the subclass's
    // writes fall inside it.
    UseBooster();
}

}  // namespace Game::Behaviours
