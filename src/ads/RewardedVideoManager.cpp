/*
 * Adds to the base unit a reward event, a count of load requests and a popup for when no video is
 * ready.
 */
#include "ads/RewardedVideoManager.h"

#include "platform/log/Log.h"

namespace Korvanta::Ad {

bool RewardedVideoManager::Show() {
    if (AdUnitBase::Show()) return true;
    if (!IsReady())
        if (Platform::GameObject* popup = _adsNotReadyPopup.Get()) popup->SetActive(true);
    return false;
}

void RewardedVideoManager::LoadAd() {
    // Checked here as well as in the base, so a unit without an id adds nothing to the count.
    if (_adUnitId.empty()) return;
    ++_requestCount;
    Platform::Log::Info("<color=orange>Load Rewarded Ad, requestCount: " + std::to_string(_requestCount) +
                        "</color>");
    // The base's retries and reloads come through this override, so they are counted too.
    AdUnitBase::LoadAd();
}

void RewardedVideoManager::InitializeInternal() {
    ConnectCallbacks();
    // ConnectCallbacks does not cover the reward, so it is connected here, before the first load.
    if (Platform::Ads::IAdMediation* sdk = Sdk())
        Connect(sdk->Events(Format()).RewardReceived, [this] { RewardReceived.Raise(); });
    LoadAd();
    Platform::Log::Info("<color=yellow>Rewarded Controller Initialized</color>");
}

}  // namespace Korvanta::Ad
