#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform::Ads {
class TestBannerStrip;
}

namespace App {

struct BuildContext;

// "TestBanner": the test ad network's banner, a strip across the bottom of
// the screen, shown while a loaded banner is to be seen. Its layer sits over
// the playing screen only: menus and popups cover it.
struct TestBannerView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Platform::Ads::TestBannerStrip> Strip;

    static TestBannerView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
