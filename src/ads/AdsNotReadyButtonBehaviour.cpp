/*
 * Answers a tap on a rewarded-video button with a popup when the device is online but no video is
 * ready. The click subscription lasts only while the component is enabled.
 */
#include "ads/AdsNotReadyButtonBehaviour.h"

#include "ads/RewardedVideoManager.h"
#include "platform/device/ConnectivityMonitor.h"
#include "platform/ui/Button.h"

namespace Korvanta::Ad {

void AdsNotReadyButtonBehaviour::OnEnable() {
    if (Platform::Button* button = _button.Get())
        _live += button->onClick.Subscribe(this, &AdsNotReadyButtonBehaviour::OnClick);
}

void AdsNotReadyButtonBehaviour::OnDisable() {
    _live.Clear();
}

void AdsNotReadyButtonBehaviour::OnClick() {
    const RewardedVideoManager* rewarded = RewardedVideoManager::Instance();
    // A ready video, a missing manager or no connection each leave the tap unanswered here.
    if (!rewarded || rewarded->IsReady() || !Platform::ConnectivityMonitor::Current()->HasConnection())
        return;
    if (Platform::GameObject* popup = _noConnectionPopup.Get()) popup->SetActive(true);
}

}  // namespace Korvanta::Ad
