/*
 * Activates the app in the social SDK, at once if the SDK is already running, otherwise from its
 * init callback.
 */
#include "analytics/SocialSdkController.h"

#include "analytics/GameEventClock.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/engine/GameObject.h"

namespace Game::Controllers {

void SocialSdkController::Awake() {
    Platform::DontDestroyOnLoad(&gameObject());
    Initialize();
}

void SocialSdkController::Initialize() {
    Korvanta::AnalyticsHelper::UseGameClockForEvents();
    Platform::Analytics::SocialSdk& sdk = Platform::Analytics::AnalyticsServices::Current().Social();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // Captures the SDK and not this component, so the callback does not depend on the component's
    // lifetime.
    sdk.Init([&sdk] { sdk.ActivateApp(); });
}

}  // namespace Game::Controllers
