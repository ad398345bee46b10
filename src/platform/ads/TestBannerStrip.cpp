/*
 * Puts the ad's description on the label, if there is one, and uses the object's own active flag
 * as the shown state.
 */
#include "platform/ads/TestBannerStrip.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace Platform::Ads {

void TestBannerStrip::Show(const TestAd& ad) {
    if (Text* label = _label.Get()) label->SetText(ad.Description());
    gameObject().SetActive(true);
}

void TestBannerStrip::Hide() {
    gameObject().SetActive(false);
}

bool TestBannerStrip::IsShown() const {
    return gameObject().ActiveSelf();
}

}  // namespace Platform::Ads
