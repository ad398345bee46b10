/*
 * Puts a timed popup in front of the ad: ShowInternal shows it, waits, hides it and only then
 * starts the ad through the base. Show has therefore returned true before the ad starts.
 */
#include "ads/AppOpenAdManager.h"

#include "framework/extensions/ComponentExtensions.h"
#include "platform/log/Log.h"

namespace Korvanta::Ad {

void AppOpenAdManager::InitializeInternal() {
    ConnectCallbacks();
    LoadAd();
    Platform::Log::Info("<color=yellow>AppOpen Controller Initialized</color>");
}

void AppOpenAdManager::ShowInternal() {
    if (Platform::GameObject* popup = _informationPopup.Get()) popup->SetActive(true);
    Essentials::Extensions::ComponentExtensions::DoAfterTime(this, _informationPopupDuration, [this] {
        if (Platform::GameObject* popup = _informationPopup.Get()) popup->SetActive(false);
        AdUnitBase::ShowInternal();
    });
}

}  // namespace Korvanta::Ad
