/*
 * Runs the gift popup as a chain of timed steps: a box is picked, moves to the centre, opens, and
 * Reveal takes the day's claim, draws the amount and lays out the result. A claim button then
 * leads to Pay, which starts the coin flight and schedules the closing. Two flags guard the chain:
 * _picked blocks a second pick and further state checks, _revealed blocks claims before there is
 * an amount. Awake records the scene's layout once, and each OnEnable restores it, because the
 * chain moves, resizes and rewrites the same objects.
 */
#include "rewards/daily/DailyGiftPopupBehaviour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <utility>

#include "config/Config.h"
#include "framework/extensions/ComponentExtensions.h"
#include "outreach/InternetConnectionController.h"
#include "platform/engine/Random.h"
#include "platform/log/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "presentation/animations/ActivationAnimationBehaviour.h"
#include "presentation/animations/TransformTweens.h"
#include "rewards/daily/GiftOptionElementBehaviour.h"
#include "rewards/daily/RewardedClaimSource.h"
#include "screens/PanelBehaviour.h"
#include "screens/StackedPanel.h"

namespace Game::Behaviours {

using Essentials::Extensions::ComponentExtensions;
using Models::Config;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector2;
using Presentation::TransformTweens;

namespace {

Vector2 PositionOf(const Platform::Component* component) {
    // A missing reference reads as zero, so optional views need no check at the call.
    return component ? component->transform().AnchoredPosition() : Vector2{};
}

void Place(Platform::Component* component, Vector2 position) {
    if (component) component->transform().SetAnchoredPosition(position);
}

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The rect's size, on real time.
Platform::Tween Resize(GameObject& object, Vector2 end, float duration) {
    // Both closures hold a Ref instead of the raw object: should the object go away mid-tween, the
    // getter falls back to the start size and the setter does nothing.
    Ref<GameObject> ref(&object);
    const Vector2 start = object.transform().SizeDelta();
    return Platform::Tween::To([ref, start] { return ref ? ref->transform().SizeDelta() : start; },
                               [ref](Vector2 size) {
                                   if (GameObject* o = ref.Get()) o->transform().SetSizeDelta(size);
                               },
                               end, duration)
        .SetTarget(TransformTweens::TargetOf(object))
        .SetUpdate(true)
        .SetMovement();
}

}  // namespace

int DailyGiftPopupBehaviour::RewardFor(float r, int previous) {
    for (int index = 0; index < 3; ++index)
        if (r < Config::GetDailyGiftChance(index)) return Config::GetDailyGiftCoin(index);
    return previous;
}

float DailyGiftPopupBehaviour::DrawChance() {
    // The engine's draw may return 1 itself, which no threshold is above.
    return std::min(Platform::Random::Value(), std::nextafter(1.0f, 0.0f));
}

void DailyGiftPopupBehaviour::Awake() {
    // A missing option still adds an entry, which keeps each position at the index of its box for
    // ResetView.
    for (const auto& option : _giftOptions) _layout.optionPositions.push_back(PositionOf(option.Get()));
    _layout.titlePosition = PositionOf(_dailyGiftText.Get());
    _layout.messagePosition = PositionOf(_messageText.Get());
    if (const Platform::Text* message = _messageText.Get()) _layout.message = message->GetText();
    if (const GameObject* frame = _frame.Get()) _layout.frameSize = frame->transform().SizeDelta();
    if (const GameObject* mask = _maskFrame.Get()) _layout.maskSize = mask->transform().SizeDelta();
}

void DailyGiftPopupBehaviour::OnEnable() {
    // Comes before the base class's OnEnable because a _picked left over from the last showing
    // would make CheckState skip its check.
    ResetView();
    DailyOfferPopupBehaviour::OnEnable();
    for (const auto& ref : _giftOptions)
        if (GiftOptionElementBehaviour* option = ref.Get()) {
            option->gameObject().SetActive(true);
            _options += option->Selected.Subscribe(this, &DailyGiftPopupBehaviour::OnGiftSelected);
        }
    if (RewardedClaimSource* rewarded = _rewardedButton.Get())
        _claims += rewarded->Claimed.Subscribe(this, &DailyGiftPopupBehaviour::OnRewardedClaim);
    if (Platform::Button* claim = _claimButton.Get())
        _claims += claim->onClick.Subscribe(this, &DailyGiftPopupBehaviour::OnClaim);
    _live += PanelBehaviour::Closed.Subscribe(this, &DailyGiftPopupBehaviour::OnPanelClosed);
}

void DailyGiftPopupBehaviour::OnDisable() {
    _live.Clear();
    _options.Clear();
    _claims.Clear();
    // The tweens' callbacks capture this popup, so they must not outlive its active time.
    _tweens.Kill();
    _credit.Settle();
    DailyOfferPopupBehaviour::OnDisable();
}

void DailyGiftPopupBehaviour::OnApplicationPause(bool paused) {
    if (paused) _credit.Settle();
}

void DailyGiftPopupBehaviour::OnApplicationQuit() {
    _credit.Settle();
}

void DailyGiftPopupBehaviour::ResetView() {
    // A tween still running would write over the positions and sizes restored below.
    _tweens.Kill();
    _picked = false;
    _revealed = false;
    // Bounded by both lists, since the positions were recorded in Awake and the option list is
    // public and may have changed length since.
    for (size_t i = 0; i < _giftOptions.size() && i < _layout.optionPositions.size(); ++i)
        if (GiftOptionElementBehaviour* option = _giftOptions[i].Get()) {
            Place(option, _layout.optionPositions[i]);
            option->transform().SetLocalScale({1.0f, 1.0f});
        }
    Place(_dailyGiftText.Get(), _layout.titlePosition);
    Place(_messageText.Get(), _layout.messagePosition);
    if (Platform::Text* message = _messageText.Get()) message->SetText(_layout.message);
    if (GameObject* frame = _frame.Get()) frame->transform().SetSizeDelta(_layout.frameSize);
    if (GameObject* mask = _maskFrame.Get()) mask->transform().SetSizeDelta(_layout.maskSize);
    SetActive(_rewardContainer.Get(), false);
    SetActive(_claimButtonContainer.Get(), false);
    if (RewardedClaimSource* rewarded = _rewardedButton.Get()) rewarded->gameObject().SetActive(false);
    if (Platform::Button* close = _closeButton.Get()) close->gameObject().SetActive(true);
    SetActive(_pickHint.Get(), true);
    // While the boxes wait, back presses the close button and there is no primary button.
    SetBackButton(_closeButton.Get(), false);
}

void DailyGiftPopupBehaviour::CheckState() {
    // Once a box is picked the showing runs to its end, whatever the claim says.
    if (!_picked) DailyOfferPopupBehaviour::CheckState();
}

void DailyGiftPopupBehaviour::OnPanelClosed(const std::string&) {
    CheckState();
}

void DailyGiftPopupBehaviour::OnGiftSelected(GiftOptionElementBehaviour& selected) {
    if (_picked) return;
    _picked = true;
    // Drops the handlers of all the boxes at once, so taps on the others no longer arrive during
    // the flight.
    _options.Clear();
    if (Platform::Button* close = _closeButton.Get()) close->gameObject().SetActive(false);
    SetActive(_pickHint.Get(), false);
    // Nothing to go back to while the box opens.
    SetBackButton(nullptr, false);
    for (const auto& ref : _giftOptions) {
        GiftOptionElementBehaviour* option = ref.Get();
        if (!option || option == &selected) continue;
        // A closing animation is used only if it is there and active; otherwise the box is hidden
        // at once, so no unpicked box is left standing beside the picked one.
        if (ActivationAnimationBehaviour* animation = option->ActivationAnimation();
            animation && animation->IsActiveAndEnabled())
            animation->Close();
        else
            option->gameObject().SetActive(false);
    }
    // The delay holds a Ref and looks the box up again when it ends; if the box is gone by then,
    // the chain stops there.
    Ref<GiftOptionElementBehaviour> picked(&selected);
    ComponentExtensions::DoAfterTime(this, _toCenterDelay, [this, picked] {
        if (GiftOptionElementBehaviour* option = picked.Get()) MoveToCenter(*option);
    });
}

void DailyGiftPopupBehaviour::MoveToCenter(GiftOptionElementBehaviour& selected) {
    GameObject& box = selected.gameObject();
    Ref<GiftOptionElementBehaviour> picked(&selected);
    // Copied so that the sound callback passed to AnimateOpening depends on neither the popup nor
    // the box.
    const AudioCue openSound = _giftOpenSound;
    // Move and scale share one duration and ease; only the scale carries the completion, so the
    // opening starts once.
    _tweens += TransformTweens::MoveAnchored(box, _centerPoint, _toCenterDuration)
                   .SetEase(_toCenterEase)
                   .SetUpdate(true);
    // The popup's tweens die with it (OnDisable), so `this` outlives them.
    _tweens += TransformTweens::Scale(box, _toCenterScale, _toCenterDuration)
                   .SetEase(_toCenterEase)
                   .SetUpdate(true)
                   .OnComplete([this, picked, openSound] {
                       GiftOptionElementBehaviour* option = picked.Get();
                       if (!option) return;
                       option->AnimateOpening(
                           [this, picked] {
                               ComponentExtensions::DoAfterTime(this, _toTopDelay, [this, picked] {
                                   if (GiftOptionElementBehaviour* opened = picked.Get()) Reveal(*opened);
                               });
                           },
                           [openSound] { openSound.Play(); });
                   });
}

void DailyGiftPopupBehaviour::Reveal(GiftOptionElementBehaviour& selected) {
    // From here on the day's gift is taken, claimed or not.
    DailyClaim::Claim(_claimDayStatKey);
    const float r = DrawChance();
    std::ostringstream line;
    line << "Rand: " << r;
    Platform::Log::Info(line.str());
    // The previous amount is passed as the fallback; it is 0 until a first reveal has set it.
    _coinReward = RewardFor(r, _coinReward);
    // Set once the amount is known, because OnClaim and OnRewardedClaim refuse to pay until then.
    _revealed = true;

    if (Platform::Text* amount = _amountText.Get()) amount->SetText("+" + std::to_string(_coinReward));
    if (Platform::Text* rewarded = _rewardedButtonText.Get())
        rewarded->SetText("Claim +" + std::to_string(Multiplied(_coinReward)));
    if (GameObject* reward = _rewardContainer.Get()) {
        reward->transform().SetLocalScale({0.3f, 0.3f});
        reward->SetActive(true);
        _tweens +=
            TransformTweens::Scale(*reward, 1.0f, 0.35f).SetEase(Platform::Ease::OutBack).SetUpdate(true);
    }

    GameObject& box = selected.gameObject();
    _tweens += TransformTweens::MoveAnchored(box, _topPoint, _toTopDuration)
                   .SetEase(_toCenterEase)
                   .SetUpdate(true)
                   .OnComplete([this] {
                       // The plain claim appears only when the box has come to rest at the top,
                       // though the amount is already drawn and the day already taken.
                       SetActive(_claimButtonContainer.Get(), true);
                       // Escape and Enter take the plain amount: leaving never loses it.
                       SetBackButton(_claimButton.Get(), true);
                   });
    _tweens += TransformTweens::Scale(box, 1.0f, _toTopDuration).SetEase(_toCenterEase).SetUpdate(true);
    if (Platform::Text* title = _dailyGiftText.Get())
        _tweens +=
            TransformTweens::MoveAnchored(title->gameObject(), _dailyGiftSecondaryPosition, _toTopDuration)
                .SetEase(_toCenterEase)
                .SetUpdate(true);
    if (Platform::Text* message = _messageText.Get()) {
        message->SetText("Congratulations!");
        _tweens +=
            TransformTweens::MoveAnchored(message->gameObject(), _messageSecondaryPosition, _toTopDuration)
                .SetEase(_toCenterEase)
                .SetUpdate(true);
    }
    // Both dimensions must be positive for a rect to shrink, so a size with only one of them set
    // leaves it as it is.
    for (auto [rect, size] :
         {std::pair{_frame.Get(), _frameSmallSize}, std::pair{_maskFrame.Get(), _maskFrameSmallSize}})
        if (rect && size.x > 0.0f && size.y > 0.0f)
            _tweens += Resize(*rect, size, _toTopDuration).SetEase(_toCenterEase);

    // No video offered while the game knows it has no connection.
    if (_rewardedButton)
        ComponentExtensions::DoAfterTime(this, _rewardedRevealDelay, [this] {
            // The connection is tested when the delay ends, not when it is set, so the button
            // reflects the state at the moment it would appear.
            if (RewardedClaimSource* rewarded = _rewardedButton.Get();
                rewarded && Essentials::Controllers::InternetConnectionController::HasConnection())
                rewarded->gameObject().SetActive(true);
        });
}

int DailyGiftPopupBehaviour::Multiplied(int coins) {
    // Multiplied in 64 bits and clamped, since the product may not fit an int: 2,000,000,000 coins
    // times 3 would be 6,000,000,000 and becomes 2,147,483,647.
    const std::int64_t product = static_cast<std::int64_t>(coins) * Config::DailyGiftRewardedMultiplier();
    return static_cast<int>(
        std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void DailyGiftPopupBehaviour::OnClaim() {
    // The order matters: a press before the reveal returns without touching _claims and leaves
    // both buttons connected. After it, Clear disconnects both together, and its result decides
    // whether this call pays, so the plain and the multiplied amount are not both paid.
    if (!_revealed || !_claims.Clear()) return;
    Pay(_coinReward);
}

void DailyGiftPopupBehaviour::OnRewardedClaim() {
    if (!_revealed || !_claims.Clear()) return;
    Pay(Multiplied(_coinReward));
}

void DailyGiftPopupBehaviour::Pay(int coins) {
    // Hidden before the flight starts, and the back step is removed with it, so neither a tap nor
    // a key reaches a claim that has been used.
    SetActive(_claimButtonContainer.Get(), false);
    SetBackButton(nullptr, false);
    _credit.Fly(_coinParticle.Get(), coins, _arriveSound);
    // The delay counts from the start of the flight. If the popup is disabled before the first
    // coin lands, OnDisable settles the rest.
    ComponentExtensions::DoAfterTime(this, _closeDelay, [this] { ClosePopup(); });
}

void DailyGiftPopupBehaviour::SetBackButton(Platform::Button* button, bool primary) {
    StackedPanel* panel = _stackedPanel.Get();
    if (!panel) return;
    // A null button switches the back rule to None and clears the primary button whatever
    // `primary` says, which is how the steps without a way out are set.
    panel->_backRule = button ? BackRule::PressButton : BackRule::None;
    panel->_backButton = button;
    panel->_primaryButton = primary ? button : nullptr;
}

}  // namespace Game::Behaviours
