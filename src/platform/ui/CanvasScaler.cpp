/*
 * Fits the canvas to the window's shape and converts the safe-area insets to canvas units; Follow
 * compares both with the stored values and raises Changed only when one differs.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/engine/RectTransform.h"
#include "platform/render/Letterbox.h"

namespace Platform {

Event<> CanvasScaler::Changed;

namespace {
SafeAreaInsets g_insets;  // canvas units
}

Vector2 CanvasScaler::CanvasFor(Vector2 windowSize) {
    return Letterbox::ExpandedSize(RectTransform::kCanvasSize, windowSize);
}

void CanvasScaler::Follow(Vector2 windowPoints, SafeAreaInsets insets) {
    if (windowPoints.x <= 0.0f || windowPoints.y <= 0.0f) return;  // minimised: keep the last layout
    const Vector2 canvas = CanvasFor(windowPoints);
    // A 540x960 window gives a 1080x1920 canvas and 2 units per point, so a 44-point inset becomes
    // 88.
    const float perPoint = canvas.x / windowPoints.x;
    const SafeAreaInsets scaled{insets.top * perPoint, insets.right * perPoint, insets.bottom * perPoint,
                                insets.left * perPoint};
    if (canvas == RectTransform::CanvasSize() && scaled == g_insets) return;
    RectTransform::SetCanvasSize(canvas);
    g_insets = scaled;
    // Raised last, so listeners read the new canvas and insets.
    Changed.Raise();
}

Vector2 CanvasScaler::Canvas() {
    return RectTransform::CanvasSize();
}

SafeAreaInsets CanvasScaler::Insets() {
    return g_insets;
}

void CanvasScaler::Reset() {
    Follow(RectTransform::kCanvasSize, {});
}

}  // namespace Platform
