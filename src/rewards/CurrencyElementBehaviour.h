#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Text;
}

namespace Essentials::Utilities {
class IntStat;
}

namespace Game::Behaviours {

// A coin (or other int stat) counter that counts to every new value: up in
// _increaseDuration, down in _decreaseDuration, each step rounded up. The
// count runs on real time, so it goes on under a popup that freezes the game.
class CurrencyElementBehaviour : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _text;
    std::string _currencyStatKey = "Coin";  // an int stat of the player record
    float _increaseDuration = 1.0f;
    float _decreaseDuration = 0.5f;
    Platform::Ease _ease = Platform::Ease::OutCubic;
    // ----

    int CurrentNumber() const { return _currentNumber; }
    bool IsCounting() const { return _tween.IsActive(); }

    void UpdateView(bool updateDirectly = false);
    void OnCurrencyAmountChanged() { UpdateView(false); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Essentials::Utilities::IntStat* Stat() const;
    void Show(int number);
    void StopCount();

    int _currentNumber = 0;
    Platform::Tween _tween;
    Platform::ConnectionSet _live;
};

}  // namespace Game::Behaviours
