/*
 * Runs one showing of the gift, from opening to payout. Activation starts a routine that waits,
 * then fills the texts, books the coins with AppData and connects the continue button. The tap
 * lands that booked credit, through the coin animation if there is one, and closes the popup. The
 * connection in _live marks the time when a tap can pay.
 */
#include "progress/streaks/StreakGiftPopup.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/Config.h"
#include "framework/extensions/NumberExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "play/LevelSession.h"
#include "presentation/currency/MovingParticleAnimator.h"
#include "record/AppData.h"
#include "screens/PanelBehaviour.h"
#include "services/haptics/VibrationController.h"

namespace Game::Behaviours {

using Controllers::VibrationController;
using Essentials::Controllers::AppData;
using Models::Config;

// Integer division adds one multiplier per five full levels: base 10, multiplier 5 and streak 12
// give 10 + 5 * 2 = 20, which a cap of 15 cuts to 15.
int StreakGiftPopup::Reward(int streak, int base, int multiplier, int cap) {
    const std::int64_t reward =
        static_cast<std::int64_t>(base) + static_cast<std::int64_t>(multiplier) * (streak / 5);
    const std::int64_t capped = std::min<std::int64_t>(reward, cap);
    // The cap is an int and bounds the value above, so only the lower end needs a clamp before
    // narrowing.
    return static_cast<int>(std::max<std::int64_t>(capped, std::numeric_limits<int>::min()));
}

std::string StreakGiftPopup::FormatMessage(const std::string& text, int streak) {
    static const std::string kToken = "$Count";
    const std::string value = std::to_string(streak);
    std::string out;
    size_t from = 0;
    // The search goes on behind each replaced token: "$Count in a row" with 5 becomes "5 in a
    // row", and text without the token comes back unchanged.
    for (size_t at = text.find(kToken); at != std::string::npos; at = text.find(kToken, from)) {
        out.append(text, from, at - from).append(value);
        from = at + kToken.size();
    }
    return out.append(text, from, std::string::npos);
}

void StreakGiftPopup::Awake() {
    // Initialize overwrites this text, so the template must be kept for later showings.
    if (const Platform::Text* message = _messageText.Get()) _messageTextDefault = message->GetText();
}

void StreakGiftPopup::OnEnable() {
    _pendingInitialize = StartRoutine(InitializeAfterFixedStep());
}

// Closing before set-up cancels the wait, so no gift is booked for it.
void StreakGiftPopup::OnDisable() {
    StopRoutine(_pendingInitialize);
    _pendingInitialize = {};
    _live.Clear();
}

bool StreakGiftPopup::IsInitializePending() const {
    return IsRoutineRunning(_pendingInitialize);
}

Platform::Routine StreakGiftPopup::InitializeAfterFixedStep() {
    const float fixedAtStart = Platform::Time::fixedTime();
    co_await Platform::WaitUntil{[fixedAtStart] {
        return Platform::Time::fixedTime() != fixedAtStart || Platform::Time::timeScale() == 0.0f;
    }};
    // Dropped before set-up, so OnDisable has no finished routine to stop.
    _pendingInitialize = {};
    Initialize();
}

void StreakGiftPopup::Initialize() {
    const GameMode mode = Controllers::ILevelSession::CurrentMode();
    const int streak = AppData::Instance().GetCurrentStreak(mode);
    if (Platform::Text* text = _streakCountText.Get()) text->SetText(std::to_string(streak));
    if (Platform::Text* text = _messageText.Get()) text->SetText(FormatMessage(_messageTextDefault, streak));
    _coinReward = Reward(streak, Config::StreakRewardBase(), Config::StreakRewardMultiplier(),
                         Config::StreakRewardCap());
    if (Platform::Text* text = _coinCountText.Get()) text->SetText("+" + std::to_string(_coinReward));
    // Earned once shown: a run that ends before the tap pays it at the next start.
    _credit = AppData::Instance().AwardCoins(_coinReward);
    // Cleared first, so a repeated set-up leaves one subscription.
    _live.Clear();
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &StreakGiftPopup::OnContinueButtonClick);
}

void StreakGiftPopup::OnContinueButtonClick() {
    // Pays once per set-up: a second tap, or a call before set-up, does nothing.
    if (!_live.Clear()) return;
    // Credited when the first coin lands, or sooner if the app pauses or quits.
    const int credit = _credit;
    // Copied with the credit because the callback can run after the popup has closed.
    const AudioCue sound = _arriveSound;
    auto pay = [credit, sound] {
        if (AppData::Instance().LandCoins(credit)) sound.Play();
    };
    if (auto* coins = _coinParticle.Get()) {
        coins->Animate(nullptr, 1, pay, nullptr, [] {
            if (VibrationController* haptics = VibrationController::Instance())
                haptics->PlaySelectionHaptic();
        });
    } else {
        pay();
    }
    // The coins fly from outside the popup, so closing it keeps them going
    // (and lets the game run on for their wait).
    if (PanelBehaviour* panel = _popupBehaviuor.Get())
        panel->gameObject().SetActive(false);
    else
        gameObject().SetActive(false);
}

}  // namespace Game::Behaviours
