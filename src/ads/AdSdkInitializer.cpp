/*
 * Gives the mediation SDK its key and then starts it, from Awake when the scene asks for that, or
 * from Run.
 */
#include "ads/AdSdkInitializer.h"

#include "platform/ads/IAdMediation.h"
#include "platform/log/Log.h"

namespace Korvanta::Ad {

void AdSdkInitializer::Awake() {
    if (_initializeOnLoad) Initialize();
}

void AdSdkInitializer::Initialize() {
    Platform::Ads::IAdMediation* sdk = Platform::Ads::AdMediation::Current();
    if (!sdk) {
        Platform::Log::Error("There is no ad SDK to start");
        return;
    }
    sdk->SetSdkKey(SDKKey);
    sdk->InitializeSdk();
}

void AdSdkInitializer::Run(bool hasUserConsent) {
    // Consent goes in ahead of Initialize, so the SDK already has it when it starts.
    if (Platform::Ads::IAdMediation* sdk = Platform::Ads::AdMediation::Current())
        sdk->SetHasUserConsent(hasUserConsent);
    Initialize();
}

}  // namespace Korvanta::Ad
