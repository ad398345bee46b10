#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Platform {

// How the design space meets an output of another shape.
enum class CanvasScaling {
    Letterbox,  // the design size as it stands, centred, with bars on the sides that do not match
    Expand,     // the design grows along one side to take the output's shape: no bars
};

// Maps the design space onto an output of any size: uniform scale, design
// origin at `offset`. Output coordinates are pixels of the drawable (or
// offscreen surface).
struct Letterbox {
    Vector2 designSize{1080.0f, 1920.0f};
    Vector2 outputSize{1080.0f, 1920.0f};
    float scale = 1.0f;  // output pixels per design unit
    Vector2 offset{};    // output position of the design origin (whole pixels)

    static Letterbox Fit(Vector2 designSize, Vector2 outputSize);
    // The reference grown to the output's shape (never smaller than it on either side), filling
    // the output.
    static Vector2 ExpandedSize(Vector2 reference, Vector2 outputSize);
    static Letterbox Expand(Vector2 reference, Vector2 outputSize) {
        return Fit(ExpandedSize(reference, outputSize), outputSize);
    }
    static Letterbox For(CanvasScaling scaling, Vector2 reference, Vector2 outputSize) {
        return scaling == CanvasScaling::Expand ? Expand(reference, outputSize) : Fit(reference, outputSize);
    }

    // The design area in output pixels; everything outside is bar.
    Rect DesignRect() const { return {offset.x, offset.y, designSize.x * scale, designSize.y * scale}; }
    Vector2 DesignToOutput(Vector2 p) const { return p * scale + offset; }
    Vector2 OutputToDesign(Vector2 p) const { return scale > 0.0f ? (p - offset) / scale : Vector2{}; }
    // Window points (what pointer events report) -> design, for a window of
    // `windowSize` points whose drawable is `outputSize` pixels (HiDPI: more pixels than points).
    Vector2 WindowToDesign(Vector2 point, Vector2 windowSize) const {
        if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) return {};
        return OutputToDesign({point.x * outputSize.x / windowSize.x, point.y * outputSize.y / windowSize.y});
    }
    Vector2 DesignToWindow(Vector2 p, Vector2 windowSize) const {
        if (outputSize.x <= 0.0f || outputSize.y <= 0.0f) return {};
        const Vector2 pixel = DesignToOutput(p);
        return {pixel.x * windowSize.x / outputSize.x, pixel.y * windowSize.y / outputSize.y};
    }
    // Whether an output point falls inside the design area (not on a bar).
    bool InDesign(Vector2 outputPoint) const { return DesignRect().Contains(outputPoint); }
};

}  // namespace Platform
