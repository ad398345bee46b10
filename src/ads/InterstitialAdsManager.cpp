/*
 * Connects the callbacks before the first load, so the result of that load is heard.
 */
#include "ads/InterstitialAdsManager.h"

#include "platform/log/Log.h"

namespace Korvanta::Ad {

void InterstitialAdsManager::InitializeInternal() {
    ConnectCallbacks();
    LoadAd();
    Platform::Log::Info("<color=yellow>Interstitial Controller Initialized</color>");
}

}  // namespace Korvanta::Ad
