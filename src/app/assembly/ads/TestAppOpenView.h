#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform::Ads {
class TestAdOverlay;
}

namespace App {

struct BuildContext;

// "TestAppOpen", the ad on coming back to the game: AdCloseButton shows after 3 s. Drawn for the test ad
// network over everything, built closed.
struct TestAppOpenView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Platform::Ads::TestAdOverlay> Overlay;

    static TestAppOpenView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
