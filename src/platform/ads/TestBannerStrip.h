#pragma once

#include "platform/ads/TestAd.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Platform {
class Text;
}

namespace Platform::Ads {

// The banner of the test network: a strip at the bottom of the screen, shown
// (its object active) while a loaded banner is to be seen.
class TestBannerStrip : public Component {
public:
    // ---- set in the scene ----
    Ref<Text> _label;
    // ----

    void Show(const TestAd& ad);
    void Hide();
    bool IsShown() const;
};

}  // namespace Platform::Ads
