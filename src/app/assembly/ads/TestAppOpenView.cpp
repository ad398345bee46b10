/*
 * Builds the shared test ad frame with a "Welcome back" headline and the countdown beside the
 * close button, and sets the overlay's close delay.
 */
#include "app/assembly/ads/TestAppOpenView.h"

#include "app/assembly/ads/TestAdFrame.h"
#include "platform/ads/TestAdOverlay.h"

namespace App {

TestAppOpenView TestAppOpenView::Build(Platform::GameObject& layer, const BuildContext&) {
    const TestAdFrame frame = TestAdFrame::Build(layer, "TestAppOpen", "Welcome back", false);
    frame.Overlay->_closeDelay = 3.0f;
    TestAppOpenView view;
    view.Root = frame.Root;
    view.Overlay = frame.Overlay;
    return view;
}

}  // namespace App
