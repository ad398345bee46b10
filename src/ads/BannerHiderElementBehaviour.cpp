/*
 * Locks the banner under _reason on enable and withdraws that same reason on disable; without a
 * banner manager it does nothing.
 */
#include "ads/BannerHiderElementBehaviour.h"

#include "ads/BannerAdManager.h"

namespace Korvanta::Ad {

void BannerHiderElementBehaviour::OnEnable() {
    if (BannerAdManager* banner = BannerAdManager::Instance()) banner->Toggle(false, _reason);
}

void BannerHiderElementBehaviour::OnDisable() {
    if (BannerAdManager* banner = BannerAdManager::Instance()) banner->Toggle(true, _reason);
}

}  // namespace Korvanta::Ad
