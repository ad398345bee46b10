#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "play/AudioCue.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Generics::Packages::MovingCurrencyParticle {
class MovingParticleAnimator;
}

namespace Game::Behaviours {

class PanelBehaviour;

// The coin gift at a streak milestone. Set-up waits one fixed step after the
// popup opens (the streak it reads is the one the pass just stored); while
// the game is frozen no fixed step comes, so then the next frame serves.
class StreakGiftPopup : public Platform::Component {
public:
    // ---- set in the scene ----
    Platform::Ref<Platform::Text> _streakCountText;
    Platform::Ref<Platform::Text> _coinCountText;
    Platform::Ref<Platform::Text> _messageText;  // its text is the template, "$Count" = the streak
    Platform::Ref<PanelBehaviour> _popupBehaviuor;
    Platform::Ref<Platform::Button> _button;  // continue
    Platform::Ref<Generics::Packages::MovingCurrencyParticle::MovingParticleAnimator> _coinParticle;
    AudioCue _arriveSound{nullptr, Platform::ClipId::Coin};
    // ----

    PanelBehaviour* PopupBehaviuor() const { return _popupBehaviuor.Get(); }
    int CoinReward() const { return _coinReward; }
    bool IsInitializePending() const;

    void Initialize();
    // Pays once: the coins fly, the balance grows as the first one lands,
    // and the popup closes.
    void OnContinueButtonClick();

    // min(base + multiplier * (streak / 5), cap), without overflow.
    static int Reward(int streak, int base, int multiplier, int cap);
    static std::string FormatMessage(const std::string& text, int streak);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Routine InitializeAfterFixedStep();

    Platform::RoutineHandle _pendingInitialize;
    int _coinReward = 0;
    int _credit = 0;  // the record's award of this showing's gift
    std::string _messageTextDefault;
    Platform::ConnectionSet _live;  // the continue button, from set-up on
};

}  // namespace Game::Behaviours
