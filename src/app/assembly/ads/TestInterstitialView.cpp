/*
 * Builds the shared test ad frame with an interstitial headline and the small countdown in the top
 * row, and sets the overlay's close delay.
 */
#include "app/assembly/ads/TestInterstitialView.h"

#include "app/assembly/ads/TestAdFrame.h"
#include "platform/ads/TestAdOverlay.h"

namespace App {

TestInterstitialView TestInterstitialView::Build(Platform::GameObject& layer, const BuildContext&) {
    const TestAdFrame frame = TestAdFrame::Build(layer, "TestInterstitial", "Test interstitial", false);
    frame.Overlay->_closeDelay = 5.0f;
    TestInterstitialView view;
    view.Root = frame.Root;
    view.Overlay = frame.Overlay;
    return view;
}

}  // namespace App
