#pragma once

#include <string>

#include "ads/ConsentUserBase.h"

namespace Korvanta::Ad {

// Starts the ad SDK with the game's key, once the player's consent is known
// (which it passes on: no consent, no personalised ads).
class AdSdkInitializer : public ConsentUserBase {
public:
    // The game's key on the mediation SDK.
    static constexpr const char* kSdkKey =
        "NmrTstNtw4a9c2e7b1d8f3a6c0e5b9d2f7a4c1e8b3d6f0a5c9e2b7d4f1a8c3-e6b0d5f9a2c7e4b1d8f3a6c";

    // ---- set in the scene ----
    std::string SDKKey = kSdkKey;
    bool _initializeOnLoad = false;
    // ----

    void Initialize();
    void Run(bool hasUserConsent) override;

protected:
    void Awake() override;
};

}  // namespace Korvanta::Ad
