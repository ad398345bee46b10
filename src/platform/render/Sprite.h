#pragma once

#include "platform/render/Icon.h"

namespace Platform {

// Corner radii in design units, clockwise from the top-left corner.
struct CornerRadii {
    float topLeft = 0.0f;
    float topRight = 0.0f;
    float bottomRight = 0.0f;
    float bottomLeft = 0.0f;

    constexpr CornerRadii() = default;
    constexpr explicit CornerRadii(float all)
        : topLeft(all), topRight(all), bottomRight(all), bottomLeft(all) {}
    constexpr CornerRadii(float tl, float tr, float br, float bl)
        : topLeft(tl), topRight(tr), bottomRight(br), bottomLeft(bl) {}
    constexpr bool operator==(const CornerRadii&) const = default;
};

enum class SpriteShape {
    Rect,                // plain filled rectangle
    RoundedRect,         // filled, `radii`
    RoundedRectOutline,  // `radii`, stroke `thickness` drawn inside the rect
    Circle,              // ellipse filling the rect
    Ring,                // circle outline of `thickness`, inside the rect
    Star,                // `points`, `innerRatio`
    StarOutline,         // the star's edge, stroke `thickness` drawn inside it
    Icon,                // `icon`
};

// What an image shows, made of shapes rather than pixels, so it stays sharp at
// any size and can be tinted, faded and partly filled.
struct Sprite {
    SpriteShape shape = SpriteShape::Rect;
    CornerRadii radii{};
    float thickness = 0.0f;
    int points = 5;
    float innerRatio = 0.45f;
    IconId icon = IconId::Star;
    // Circle, ring, star and icon keep a 1:1 aspect centred in the rect when set.
    bool preserveAspect = true;

    constexpr bool operator==(const Sprite&) const = default;

    static constexpr Sprite Rectangle() { return {}; }
    static constexpr Sprite RoundedRect(float radius) { return RoundedRect(CornerRadii(radius)); }
    static constexpr Sprite RoundedRect(CornerRadii r) {
        Sprite s;
        s.shape = SpriteShape::RoundedRect;
        s.radii = r;
        return s;
    }
    static constexpr Sprite RoundedRectOutline(float radius, float strokeWidth) {
        Sprite s;
        s.shape = SpriteShape::RoundedRectOutline;
        s.radii = CornerRadii(radius);
        s.thickness = strokeWidth;
        return s;
    }
    static constexpr Sprite Circle(bool keepAspect = true) {
        Sprite s;
        s.shape = SpriteShape::Circle;
        s.preserveAspect = keepAspect;
        return s;
    }
    static constexpr Sprite Ring(float strokeWidth) {
        Sprite s;
        s.shape = SpriteShape::Ring;
        s.thickness = strokeWidth;
        return s;
    }
    static constexpr Sprite StarShape(int pointCount = 5, float inner = 0.45f) {
        Sprite s;
        s.shape = SpriteShape::Star;
        s.points = pointCount;
        s.innerRatio = inner;
        return s;
    }
    static constexpr Sprite StarOutlineShape(float strokeWidth, int pointCount = 5, float inner = 0.45f) {
        Sprite s = StarShape(pointCount, inner);
        s.shape = SpriteShape::StarOutline;
        s.thickness = strokeWidth;
        return s;
    }
    static constexpr Sprite FromIcon(IconId id) {
        Sprite s;
        s.shape = SpriteShape::Icon;
        s.icon = id;
        return s;
    }
};

enum class FillMethod {
    None,        // whole sprite
    Horizontal,  // from the left (or the right when `reverse`)
    Vertical,    // from the bottom (or the top when `reverse`)
    Radial360,   // from the top, clockwise (counter-clockwise when `reverse`)
};

// How much of an image is shown, as an image's fill amount.
struct ImageFill {
    FillMethod method = FillMethod::None;
    float amount = 1.0f;  // 0..1
    bool reverse = false;

    constexpr bool operator==(const ImageFill&) const = default;
    static constexpr ImageFill Horizontal(float amount) { return {FillMethod::Horizontal, amount, false}; }
    static constexpr ImageFill Vertical(float amount) { return {FillMethod::Vertical, amount, false}; }
    static constexpr ImageFill Radial(float amount) { return {FillMethod::Radial360, amount, false}; }
};

}  // namespace Platform
