/*
 * Forwards the SDK's paid-impression callbacks to LogAdRevenue, with one subscription per ad
 * format held in _live from enable to disable. If there is no SDK at enable, nothing is subscribed
 * until the component is enabled again.
 */
#include "ads/AdRevenueLogger.h"

#include "analytics/AnalyticsLogger.h"
#include "platform/ads/IAdMediation.h"

namespace Korvanta::Ad {

using Platform::Ads::AdFormat;

void AdRevenueLogger::OnEnable() {
    Platform::Ads::IAdMediation* sdk = Platform::Ads::AdMediation::Current();
    if (!sdk) return;
    for (AdFormat format : Platform::Ads::kAdFormats)
        _live += sdk->Events(format).RevenuePaid.Subscribe(
            [](const std::string& unit, const Platform::Ads::AdImpression& paid) {
                Korvanta::AnalyticsHelper::AnalyticsLogger::LogAdRevenue(
                    unit, {paid.MediationPlatform, paid.NetworkName, paid.AdUnitIdentifier, paid.AdFormat,
                           paid.Revenue});
            });
}

void AdRevenueLogger::OnDisable() {
    _live.Clear();
}

}  // namespace Korvanta::Ad
