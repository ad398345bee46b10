/*
 * Follows one int stat and keeps the number on screen in _currentNumber, from which each new count
 * starts. Enabling jumps to the present value and then listens for changes; each change replaces
 * the running tween. Disabling drops both the subscription and the tween.
 */
#include "rewards/CurrencyElementBehaviour.h"

#include <cmath>

#include "framework/extensions/NumberExtensions.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "record/AppData.h"
#include "record/IntStat.h"

namespace Game::Behaviours {

using Essentials::Controllers::AppData;
using Essentials::Extensions::NumberExtensions;
using Essentials::Utilities::IntStat;

void CurrencyElementBehaviour::Awake() {
    // UpdateView draws nothing when the stat equals _currentNumber, so a starting value of 0 is
    // drawn only here.
    Show(_currentNumber);
}

void CurrencyElementBehaviour::OnEnable() {
    // Changes made while disabled are caught up without a count, before listening starts.
    UpdateView(true);
    if (IntStat* stat = Stat())
        _live += stat->Changed.Subscribe(this, &CurrencyElementBehaviour::OnCurrencyAmountChanged);
}

void CurrencyElementBehaviour::OnDisable() {
    _live.Clear();
    StopCount();
}

void CurrencyElementBehaviour::OnDestroy() {
    StopCount();
}

IntStat* CurrencyElementBehaviour::Stat() const {
    auto& stats = AppData::Stats();
    // A missing key and a stat of another type both end as null, which callers treat as nothing to
    // follow.
    IntStat* stat =
        stats.Contains(_currencyStatKey) ? dynamic_cast<IntStat*>(&stats[_currencyStatKey]) : nullptr;
    if (stat == nullptr)
        Platform::Log::Error("The counter's stat " + _currencyStatKey + " is not an int stat");
    return stat;
}

void CurrencyElementBehaviour::Show(int number) {
    if (Platform::Text* text = _text.Get()) text->SetText(NumberExtensions::FormatNumber(number, "0.0"));
}

void CurrencyElementBehaviour::StopCount() {
    if (_tween.IsActive()) _tween.Kill();
    _tween = Platform::Tween{};
}

void CurrencyElementBehaviour::UpdateView(bool updateDirectly) {
    // A count cut short leaves _currentNumber at the last number shown, so the next one continues
    // from there.
    StopCount();
    const IntStat* stat = Stat();
    if (stat == nullptr) return;
    const int value = stat->Value();
    if (value == _currentNumber) return;
    if (updateDirectly) {
        _currentNumber = value;
        Show(value);
        return;
    }
    const double start = _currentNumber;
    const double change = static_cast<double>(value) - start;
    const float duration = change >= 1.0 ? _increaseDuration : _decreaseDuration;
    // The tween dies with this component (OnDisable, OnDestroy), so `this` outlives it.
    _tween = Platform::Tweens::Value(0.0f, 1.0f, duration,
                                     [this, start, change](float p) {
                                         // Halfway from 100 to 105 gives 102.5, shown as 103;
                                         // halfway from 100 down to 95 gives 97.5, shown as 98.
                                         _currentNumber = static_cast<int>(std::ceil(start + p * change));
                                         Show(_currentNumber);
                                     })
                 .SetTarget(this)
                 .SetEase(_ease)
                 .SetUpdate(true)
                 .SetMovement()  // the count rolls up; reduced motion shows the sum at once
                 .OnComplete([this, value] {
                     _currentNumber = value;
                     Show(value);
                     _tween = Platform::Tween{};
                 });
}

}  // namespace Game::Behaviours
