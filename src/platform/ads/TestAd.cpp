/*
 * The middle dot is spelled as its UTF-8 bytes, independent of the source file's encoding.
 */
#include "platform/ads/TestAd.h"

#include "platform/ads/TestAdNetwork.h"

namespace Platform::Ads {

std::string TestAd::Description() const {
    return std::string(AdFormatName(Format)) + " \xC2\xB7 " + TestAdNetwork::kNetworkName + " \xC2\xB7 " +
           (Personalised ? "personalised" : "not personalised");
}

}  // namespace Platform::Ads
