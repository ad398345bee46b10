#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform::Ads {
class TestAdOverlay;
}

namespace App {

struct BuildContext;

// "TestInterstitial", the full-screen ad between levels: AdCloseButton shows after 5 s. Drawn for the test ad
// network over everything, built closed.
struct TestInterstitialView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Platform::Ads::TestAdOverlay> Overlay;

    static TestInterstitialView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
