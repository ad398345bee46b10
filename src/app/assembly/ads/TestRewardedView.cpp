/*
 * Builds the shared test ad frame with the countdown inside the creative, and sets the overlay's
 * reward time, leaving its close delay untouched.
 */
#include "app/assembly/ads/TestRewardedView.h"

#include "app/assembly/ads/TestAdFrame.h"
#include "platform/ads/TestAdOverlay.h"

namespace App {

TestRewardedView TestRewardedView::Build(Platform::GameObject& layer, const BuildContext&) {
    const TestAdFrame frame = TestAdFrame::Build(layer, "TestRewarded", "Test rewarded video", true);
    frame.Overlay->_rewardSeconds = 15.0f;
    TestRewardedView view;
    view.Root = frame.Root;
    view.Overlay = frame.Overlay;
    return view;
}

}  // namespace App
