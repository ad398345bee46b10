#pragma once

#include <string>

namespace Platform::Ads {

// The impression data of one paid ad, as the mediation SDK reports it.
struct AdImpression {
    std::string MediationPlatform;  // the mediation SDK that reported it
    std::string NetworkName;        // the ad network that served it
    std::string AdUnitIdentifier;   // the unit it was shown on
    std::string AdFormat;           // AdFormatLabel: "INTER", "REWARDED", ...
    double Revenue = 0.0;           // in US dollars
    bool Personalised = false;      // served with the player's consent
};

}  // namespace Platform::Ads
