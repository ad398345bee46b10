#pragma once

#include "ads/AdTypeControllerBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Korvanta::Ad {

// The ad shown on coming back to the game: a short word first (the
// information popup), then the ad.
class AppOpenAdManager : public AdTypeControllerBase<AppOpenAdManager> {
public:
    // ---- set in the scene ----
    float _informationPopupDuration = 1.0f;  // real seconds
    Platform::Ref<Platform::GameObject> _informationPopup;
    // ----

    std::string AdType() const override { return "AppOpen"; }

protected:
    void InitializeInternal() override;
    void ShowInternal() override;
    Platform::Ads::AdFormat Format() const override { return Platform::Ads::AdFormat::AppOpen; }
};

}  // namespace Korvanta::Ad
