#pragma once

#include "platform/engine/Event.h"
#include "platform/math/Vector2.h"
#include "platform/ui/SafeArea.h"

namespace Platform {

// Keeps the canvas every root is laid out on in the window's shape: the
// portrait reference (1080x1920) grows along one side until it has the
// window's aspect, so nothing is letterboxed; and keeps the safe-area insets
// in canvas units for the parts that must stay clear of notches. The frame
// loop calls Follow once a frame, before input; it costs a comparison when
// nothing changed.
class CanvasScaler {
public:
    // The canvas for a window of that shape (any unit: only the aspect counts).
    static Vector2 CanvasFor(Vector2 windowSize);
    // Lays the canvas out for a window of `windowPoints` with `insets` in points; raises Changed
    // when the canvas or the insets moved.
    static void Follow(Vector2 windowPoints, SafeAreaInsets insets = {});
    // Follow with the override insets when set, else `systemInsets`.
    static void FollowWindow(Vector2 windowPoints, SafeAreaInsets systemInsets = {}) {
        Follow(windowPoints, SafeAreaInsetsOverride().value_or(systemInsets));
    }
    static Vector2 Canvas();
    // The safe-area insets in canvas units.
    static SafeAreaInsets Insets();
    // Wider than 4:3: screens with two arrangements take their landscape one.
    static bool Landscape() { return Landscape(Canvas()); }
    static bool Landscape(Vector2 canvas) { return canvas.x * 3.0f > canvas.y * 4.0f; }
    // Back to the reference canvas without insets (tests).
    static void Reset();

    // After the canvas or the insets changed.
    static Event<> Changed;
};

}  // namespace Platform
