#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Platform::Ads {
class TestAdOverlay;
}

namespace App {

struct BuildContext;

// "TestRewarded", the rewarded video: it counts down 15 s to its reward; AdCloseButton closes it at any time,
// before the end for nothing. Drawn for the test ad network over everything, built closed.
struct TestRewardedView {
    Platform::Ref<Platform::GameObject> Root;
    Platform::Ref<Platform::Ads::TestAdOverlay> Overlay;

    static TestRewardedView Build(Platform::GameObject& layer, const BuildContext& context);
};

}  // namespace App
